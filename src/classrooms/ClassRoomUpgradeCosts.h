// The prices and study-time figures of the classroom upgrade panel: the level ramp with its breakthroughs,
// the study-time track's last level, its cost with the chapter's grade coefficient, and its quarter marks.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "save/SaveTypes.h"

struct ClassRoomStudyTime_PropertyBase;

namespace classrooms {

// The ramp's inputs: `BasicCost`, the `IncreaseCost` of the ten stage rows and the current stage's
// `ProteClassCost`.
struct LevelRamp {
    save::BigInteger basic = 0;
    std::array<save::BigInteger, 10> increase{};
    save::BigInteger breakthrough = 0;
};

// Level L's price: the breakthrough at L mod 10 = 9; else the basic price plus nine steps of every stage
// below L's and r steps of L's own (the stages' breakthroughs stay out of the ramp).
save::BigInteger LevelCost(const LevelRamp& ramp, int level);
// The ramp of classroom `classRoomID` at `level` from the current chapter's tables; none on a missing row.
std::optional<LevelRamp> ClassRoomRamp(int classRoomID, int level);

// The last study-time level n: the first n ≥ 1 with T − R × n − Lim ≤ 0.02; none when the track never gets
// there (a reduce of 0 or less above the limit).
std::optional<int> StudyTimeLevelCount(const ClassRoomStudyTime_PropertyBase& row);
// (BasicStudyCost + Increase × (L − 1)) scaled by c × (IncreaseRate × (L − 1) + 1), c the chapter's
// classroom grade coefficient at L.
save::BigInteger StudyTimeCost(const ClassRoomStudyTime_PropertyBase& row, int level, int chapter);
// The quarter marks lit at level L of an n-level track (a mark once the level has passed it).
std::vector<bool> StudyTimeMarks(int level, int n);
// The quarter mark (0 to 2) the purchase of level L reaches, 3 at L ≥ n, -1 for none.
int StudyTimeMarkReached(int level, int n);

}  // namespace classrooms
