// Calls of the campus into the dormitories, library, training ground and promotion rooms, which are not
// built yet. The students' calls forward to a hook that is empty unless a test sets it; the presentation's
// calls only report themselves. The living and study facilities replace them with their managers.
#pragma once

#include <functional>

#include "core/StandIns.h"
#include "ui/UpgradeEff.h"

namespace world {
class AILogic;
}

namespace living {

struct LiveRoomMgr {
    static inline std::function<void(int, world::AILogic*)> fixAiLostBagHook;
    // Frees the bed and seat of a student despawned with its bag still in the room (the dormitories
    // replace this).
    static void FixAiLostBag(int liveRoomID, world::AILogic* ai) {
        if (fixAiLostBagHook) fixAiLostBagHook(liveRoomID, ai);
    }
};

}  // namespace living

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
