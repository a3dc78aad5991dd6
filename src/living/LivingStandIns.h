// Dormitory, library, training-ground and promotion calls of the campus presentation. Each stand-in only
// reports itself; the living and study facilities replace them with their managers.
#pragma once

#include "core/StandIns.h"
#include "ui/UpgradeEff.h"

namespace living::standin {

using core::standin::Called;

struct LiveRoomMgr {
    static inline bool beginPlayEff = false;
    static void UnlockLiveRoom(int liveRoomID) {
        Called("LiveRoomMgr.UnlockLiveRoom " + std::to_string(liveRoomID));
    }
    static void ShowSceneBed(const ui::UpgradeEff& /*eff*/) { Called("LiveRoomMgr.ShowSceneBed"); }
};

struct LibraryRoomMgr {
    static inline bool m_canMoveIn = false;
    static void ShowSceneProp(const ui::UpgradeEff& /*eff*/) { Called("LibraryRoomMgr.ShowSceneProp"); }
};

struct TrainingMgr {
    static void ShowSceneProp(const ui::UpgradeEff& /*eff*/) { Called("TrainingMgr.ShowSceneProp"); }
};

struct PromoteMgr {
    static void RenderPromoteModel(const ui::UpgradeEff& /*eff*/) { Called("PromoteMgr.RenderPromoteModel"); }
};

}  // namespace living::standin
