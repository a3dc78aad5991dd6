// The unlock checks that opening a classroom runs for buildings whose managers are not built yet, under
// those managers' names; each does nothing until its manager replaces it.
#pragma once

#include <string>

#include "core/StandIns.h"

namespace classrooms::unlockchecks {

struct PromoteMgr {
    static void CheckUnlockPromote(int n) {
        core::standin::Called("PromoteMgr.CheckUnlockPromote " + std::to_string(n));
    }
};
struct OfficeRoomMgr {
    static void CheckUnlockOffice(int n) {
        core::standin::Called("OfficeRoomMgr.CheckUnlockOffice " + std::to_string(n));
    }
};
struct LiveRoomMgr {
    static void CheckUnlockLiveRoom(int n) {
        core::standin::Called("LiveRoomMgr.CheckUnlockLiveRoom " + std::to_string(n));
    }
};
// Daily divination and the tower-ranking strip of the home page.
struct DailyDivinationMgr {
    static void ComputeDivinationTime() { core::standin::Called("DailyDivinationMgr.ComputeDivinationTime"); }
};
struct TowerUnlock {
    static void InitUnlockFeature() { core::standin::Called("TowerUnlock.InitUnlockFeature"); }
};

}  // namespace classrooms::unlockchecks
