// The 36 task conditions, in their fixed order: each reads the save, sets the task panel's bar and says
// whether the goal is met.
#pragma once

#include <cstdint>
#include <vector>

#include "save/SaveTypes.h"

namespace guidance {

class TaskDecideCheck {
public:
    using Values = std::vector<std::int32_t>;
    using Check = bool (TaskDecideCheck::*)(const Values&);
    static constexpr int kCount = 36;

    // The check of condition `id` (1 to 36), or null.
    static Check CheckOf(int id);
    // Runs condition `id`; false (with a log) for an id outside the table.
    bool Run(int id, const Values& values);

    // The last bar the checks set, for the panel and the tests.
    double barValue = 0;
    double barTarget = 1;

    bool BuildFirstClassRoom(const Values& v);
    bool UpgradeClassRoomOnce(const Values& v);
    bool UpgradeCashCheck(const Values& v);
    bool UpgradeAdmisEfficiency(const Values& v);
    bool BuildAssignClassRoom(const Values& v);
    bool UpgradeAssignClassRoomLev(const Values& v);
    bool UpgradeAssignClassRoomSeverTime(const Values& v);
    bool UpgradeCollegeAdmisEfficiency(const Values& v);
    bool UpgradeClassRoomSitCount(const Values& v);
    bool AdvanceDesignMageNum(const Values& v);
    bool UnLockDesignLockerItem(const Values& v);
    bool UpgradeLockerItemLev(const Values& v);
    bool UnLockFirstCashCheckItem(const Values& v);
    bool UpgradeFirstCashCheckItemLev(const Values& v);
    bool UpgradeAdvanceNum(const Values& v);
    bool UpgradeAdvanceTime(const Values& v);
    bool UpgradeAdvanceCost(const Values& v);
    bool BuildDesignLiveRoom(const Values& v);
    bool UnLockDesignLiveRoomProp(const Values& v);
    bool UnLockDesignLiveRoomBedNum(const Values& v);
    bool BuildCanTing(const Values& v);
    bool UpgradeCanTingFoodNum(const Values& v);
    bool UpgradeCanTingSitCount(const Values& v);
    bool UpgradeCashCheck_2ItemLev(const Values& v);
    bool BuildDesignShop(const Values& v);
    bool UpgradeShopItemCount(const Values& v);
    bool UpgradeShopBuyTimeLev(const Values& v);
    bool UpgradeShopSeverTimeLev(const Values& v);
    bool UpgradeCollegeStarLev(const Values& v);
    bool GetGoldNum(const Values& v);
    bool BuildAssignLibrary(const Values& v);
    bool UpgradeAssignLibraryLev(const Values& v);
    bool UnLockAssignLibrarySeat(const Values& v);
    bool UpgradeAssignLibrarySeverTime(const Values& v);
    bool BuildAssignShop(const Values& v);
    bool UpgradeSpecShopItemCount(const Values& v);

private:
    bool bar(double value, double target);
    bool yes(bool done) { return bar(done ? 1 : 0, 1), done; }
    bool atLeast(double value, double target) {
        bar(value, target);
        return value >= target;
    }
};

}  // namespace guidance
