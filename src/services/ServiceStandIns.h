// The campus's calls into facilities that are not built yet: the students' calls go to the managers'
// stand-ins under their own names; the presentation's calls only report themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/StandIns.h"
#include "engine/scene/Component.h"
#include "save/PlayerData.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "ui/UpgradeEff.h"

namespace services::standin {

using core::standin::Called;

// The canteen manager replaces this: opens canteen 1 when it is the chapter's only canteen record.
struct CanTingMgr {
    static inline bool canMoveInCanTing = false;
    static inline bool isUIOpen = false;
    static void UnLockCanTing() {
        auto* rooms = save::PlayerDataMgr::GetCanTingRoomDataList(-1);
        if (!rooms || rooms->size() != 1 || !rooms->contains(1)) return;
        rooms->at(1).roomState = save::RoomState::Open;
    }
    static void ShowSceneProp(const ui::UpgradeEff& /*eff*/) { Called("CanTingMgr.ShowSceneProp"); }
};

struct CashCheckMgr {
    static void UnLock_RenderModel(const ui::UpgradeEff& /*eff*/) {
        Called("CashCheckMgr.UnLock_RenderModel");
    }
};

struct ChangeClothMgr {
    static void CloseUIRenderModel(const ui::UpgradeEff& /*eff*/) {
        Called("ChangeClothMgr.CloseUIRenderModel");
    }
};

}  // namespace services::standin
