// The campus's calls into facilities that are not built yet: the students' calls go to the managers'
// stand-ins under their own names; the presentation's calls only report themselves.
#pragma once

#include <string>

#include "core/StandIns.h"
#include "living/LiveRoomMgr.h"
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
