// The spawner's arithmetic: which model and study classroom a new student gets, and the chapter-4 waves.
#pragma once

#include <functional>

#include "core/Random.h"

namespace world {

// The model-choice rule of a new student.
enum class FakeAi_ModelID {
    FakeData_CashCheck = 0,
    FakeData_ChangeCloth = 1,
    FakeData_ClassRoom = 2,
    FakeData_LiveRoom = 3,
    ShoppingEven = 4,
    FlyHorseEven = 5,
    FakeData_Shop = 6,
};

// What the rules read of the campus; the spawner fills it from the save.
struct ModelChoiceContext {
    int chapter = 1;
    int openClassRooms = 0;                 // open classrooms of the chapter
    std::function<bool(int)> owned;         // the player owns this magician
    std::function<int()> chapter4Magician;  // a random magician of the chapter-4 list
    int flyHorseMoveToClassRate = 0;        // percent
    core::IRandom* random = nullptr;        // the game's generator when null
};

// The model id for `rule` and room index or id `arg`, the study classroom through `studyIndex` (1 unless
// the rule says otherwise). 0 means the rule has no model for the case.
int GetFakeAiModelID(FakeAi_ModelID rule, int arg, int& studyIndex, const ModelChoiceContext& context);

// The chapter-4 wave set-up for r students per minute (rounded down).
struct Chapter4Waves {
    int wavesPerMinute = 4;
    float interval = 15;
};
Chapter4Waves Chapter4WaveSetUp(int studentsPerMinute);
// The size of one wave: r / waves, plus one with chance (r mod waves) / waves.
int GetGenCount_Chapter4(int studentsPerMinute, int waves, core::IRandom& random = core::Rand());

// A rate this low brings nobody: the countdown waits instead of spawning each frame.
constexpr double kNoFlowInterval = 1e-3;
inline bool IsNoFlowInterval(double interval) {
    return interval < kNoFlowInterval;
}

}  // namespace world
