// The fixed constants of the game, the daily-divination threshold, the grade coefficient of upgrade costs and
// bounds-checked reads of the array tuning values.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/NumberArray.h"

struct APPConst {
    static constexpr int MaxClassRoomLev = 100;
    static constexpr int MaxOfficeRoomLevel = 100;
    static constexpr int MaxLiveRoomLevel = 10;
    static constexpr int MaxShopRoomLevel = 100;
    static constexpr int MaxCanTingRoomLevel = 10;
    static constexpr const char* GreenRGB = "#739F38";
    static constexpr const char* RedRGB = "#ff0300";
    static constexpr int ClassRoomStageRange = 10;
    static constexpr float AiBasicMoveSpeed = 2.0f;
    static constexpr const char* MusicEnable = "Music_Enable";
    static constexpr const char* EffectEnable = "Effect_Enable";
    static constexpr float AutoRefreshTime = 1.0f;
    static constexpr int UnLockAutoSellRoomCount_Chapter_1 = 6;
    static constexpr int UnLockAutoSellRoomCount_Chapter_3 = 6;
    static constexpr int UnLockAutoSellRoomCount_Chapter_4 = 3;
    static constexpr int64_t ReviewLoginTimes = 1;
    static constexpr int64_t ReviewTimes = 1800;
    static constexpr float upSpeedTime = 1.5f;
    static constexpr int GemUnlockChapter = 3;
    static constexpr int WeaponUnlockChapter = 2;
    static constexpr int CurMaxChapter = 4;
    static constexpr int unlockCombatMagicianID = 10005;
    static constexpr int unlockRankTowerMagicianID = 10005;
    static constexpr int unlockRankTowerClassRoomID = 2;

    // Classroom threshold of the chapter-1 daily divination: 6 with the player data's retain flag, else 7
    // (also while no player data is loaded).
    static int unlockDailyDivin();
};

namespace tables {

// The facility whose grade pair of `AppConst` an upgrade cost uses.
enum class GradeKind {
    Cashcheck,  // reception-desk line service time: CashcheckGradleArr<c> / CashcheckCoeffiArr<c>
    Class,      // classroom study time and library service time: ClassGradleArr<c> / ClassCoeffiArr<c>
    Locker,     // changing-room item time: LockerGradleArr<c> / LockerCoeffiArr<c>
};

// The coefficient of the last threshold at most `level`, scanning from the end; 1 when none is (also for an
// empty or missing array, a missing coefficient, or a chapter outside 1 to 4).
float GradeCoefficient(GradeKind kind, int chapter, int level);

// Entry `index` of an array tuning value, or `fallback` (with an error log naming `what`) when the array is
// missing or too short.
template <class T>
T TuningAt(const NumberArray<T>& values, size_t index, T fallback, const char* what);

void LogTuningOutOfRange(const char* what, size_t index, size_t size);

// With the player data's flag `retainOfflinepRatio_240` set, the offline revenue calls this before each
// computation: the retain values replace `OfflineClassRoomCoe`, `OfflineClassRoomChapter4Coe` and the
// `IncomePro` tiers of `ShopMallAdmin` row 0 for the rest of the run.
void ApplyRetainOfflineValues();

template <class T>
T TuningAt(const NumberArray<T>& values, size_t index, T fallback, const char* what) {
    if (values && index < values->size()) return (*values)[index];
    LogTuningOutOfRange(what, index, values ? values->size() : 0);
    return fallback;
}

}  // namespace tables
