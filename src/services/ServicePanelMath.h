// The figures the reception, changing-room and canteen panels show and charge: line costs with the
// chapter's grade coefficient, star gates, throughput per minute and the canteen's service-time marks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "save/SaveTypes.h"
#include "tables/NumberArray.h"

namespace services {

// One line's price columns (group k of the desk's or changing room's upgrade row).
struct LineCosts {
    save::BigInteger basic = 0, increase = 0, unlock = 0;
    float rate = 0;
    int unlockStar = 0, stage1 = 0, stage2 = 0, stage3 = 0;
};
// Group k = 1 to 5 of desk `deskID`'s CashCheckUpgrade row; none for another k or a missing row.
std::optional<LineCosts> CashLineCosts(int deskID, int k);
// Group k = 1 to 3 of the first ChangeClothUpgrade row.
std::optional<LineCosts> LockerLineCosts(int k);

// The coefficient at the last threshold at most `level`, scanning from the end; 1 without one.
float GradeCoefficient(const tables::NumberArray<int>& thresholds, const tables::NumberArray<float>& coeffs,
                       int level);
float CashGradeCoefficient(int chapter, int level);
float LockerGradeCoefficient(int chapter, int level);
// (basic + increase × (L − 1)) scaled by g × (rate × (L − 1) + 1).
save::BigInteger LineUpgradeCost(const LineCosts& costs, int level, float grade);
// The stars a level needs to go on: levels 9, 19 and 29 their stage's need; 0 elsewhere.
int LineStarNeed(const LineCosts& costs, int level);
// 60 / (sum / n) × n rounded to one decimal, in its shortest form with "/m"; "0/m" for no time.
std::string Throughput(const std::vector<double>& serviceTimes, int lines);
// The canteen's time bar: M = 1 + the first n ≥ 1 with S − R × n − F ≤ 0.2 (bounded; 0 when never).
int CanTingTimeBarLength(float base, float reduce, float limit);
// The quarter marks (0 to 3) active at level lv of a time track of M levels: each once lv passes its
// quarter of M, all four from M on.
std::vector<bool> TimeTrackMarks(int lv, int m);
// The quarter mark first reached by the upgrade to lv (-1 none); lv ≥ M gives 3.
int CanTingQuarterReached(int lv, int m);

}  // namespace services
