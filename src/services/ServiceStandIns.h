// Calls of the campus into the reception, shops, canteen and changing room, which are not built yet. The
// students' calls forward to a hook that is empty unless a test sets it; the presentation's calls only
// report themselves. The service facilities replace them with their managers.
#pragma once

#include <functional>

#include "core/StandIns.h"
#include "save/PlayerData.h"
#include "ui/UpgradeEff.h"

namespace world {
class AILogic;
}

namespace services {

struct CashCheckMgr {
    static inline std::function<void(int, world::AILogic*)> moveToCashCheckHook;
    // Sends the student to that reception desk's line (the reception replaces this).
    static void MoveToCashCheck(int deskID, world::AILogic* ai) {
        if (moveToCashCheckHook) moveToCashCheckHook(deskID, ai);
    }
};

struct ShopRoomMgr {
    static inline std::function<void(world::AILogic*, int)> moveToShopHook;  // slot 0: the shop street
    // Sends the student shopping (the shops replace this).
    static void MoveToShop(world::AILogic* ai) {
        if (moveToShopHook) moveToShopHook(ai, 0);
    }
    // A chapter-4 shop visit through slot 1 or 2 (the shops replace this).
    static void MoveToShop_Chapter4(world::AILogic* ai, int slot) {
        if (moveToShopHook) moveToShopHook(ai, slot);
    }
};

}  // namespace services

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
