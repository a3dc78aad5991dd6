// The campus's calls into facilities that are not built yet: the students' calls go to the managers'
// stand-ins under their own names; the presentation's calls only report themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/StandIns.h"
#include "living/LiveRoomMgr.h"
#include "save/PlayerDataMgr.h"
#include "ui/UpgradeEff.h"

namespace living::standin {

using core::standin::Called;

// The dormitory manager replaces this.
struct LiveRoomMgr {
    static inline bool beginPlayEff = false;
    // Opens the dormitory record once its unlock sequence has reached it.
    static void UnlockLiveRoom(int liveRoomID) {
        Called("LiveRoomMgr.UnlockLiveRoom " + std::to_string(liveRoomID));
        if (save::LiveRoomSave* room = save::PlayerDataMgr::GetLiveRoomData(liveRoomID, -1, 0))
            room->roomState = save::RoomState::Open;
    }
    static void ShowSceneBed(const ui::UpgradeEff& /*eff*/) { Called("LiveRoomMgr.ShowSceneBed"); }
    // Dormitory records of ids below 4 into left, of 4 and above into right, any state.
    static void GetUnLockCount(const save::Dict<std::int32_t, save::LiveRoomSave>* dic, int& left,
                               int& right) {
        left = right = 0;
        if (!dic) return;
        for (const auto& [id, room] : *dic) (id < 4 ? left : right)++;
    }
};

struct PromoteMgr {
    static void RenderPromoteModel(const ui::UpgradeEff& /*eff*/) { Called("PromoteMgr.RenderPromoteModel"); }
};

}  // namespace living::standin
