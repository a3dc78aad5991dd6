// The campus's calls into facilities that are not built yet: the students' calls go to the managers'
// stand-ins under their own names; the presentation's calls only report themselves.
#pragma once

#include <string>

#include "core/StandIns.h"
#include "save/PlayerData.h"
#include "services/CashCheckMgr.h"
#include "services/ShopRoomMgr.h"
#include "ui/UpgradeEff.h"

namespace services::standin {

using core::standin::Called;

struct ShopRoomMgr {
    static void RenderOpenShopRoom(int index, save::ShopRoomSave* /*record*/) {
        Called("ShopRoomMgr.RenderOpenShopRoom " + std::to_string(index));
    }
    static void RenderWaitOpenShopRoom(int shopIndex, save::ShopRoomSave* /*record*/) {
        Called("ShopRoomMgr.RenderWaitOpenShopRoom " + std::to_string(shopIndex));
    }
    static void ShowSceneProp(const ui::UpgradeEff& /*eff*/) { Called("ShopRoomMgr.ShowSceneProp"); }
};

struct CanTingMgr {
    static inline bool canMoveInCanTing = false;
    static inline bool isUIOpen = false;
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

struct SpecShopMgr {
    static void ShowSceneProp(const ui::UpgradeEff& /*eff*/) { Called("SpecShopMgr.ShowSceneProp"); }
};

}  // namespace services::standin
