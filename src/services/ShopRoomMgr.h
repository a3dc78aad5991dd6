// The shops as far as the save and the campus need them now. The shop facility replaces these stand-ins.
#pragma once

#include <cstdint>
#include <functional>

namespace world {
class AILogic;
}

namespace services {

struct ShopRoomMgr {
    // ---- demolition (ShopRoomMgrDestroy.cpp) -----------------------------------------------------------
    // Marks the current chapter's slot demolished and every later slot that is not open as waiting to open;
    // the shop facility also removes the building and sends its shoppers away.
    static void DestroyShopRoom(std::int32_t buildIndex);
    // ---- end of demolition -----------------------------------------------------------------------------

    // ---- shoppers ----------------------------------------------------------------------------------------
    static inline std::function<void(world::AILogic*, int)> moveToShopHook;  // slot 0: the shop street
    // Sends the student shopping (the shops replace this).
    static void MoveToShop(world::AILogic* ai) {
        if (moveToShopHook) moveToShopHook(ai, 0);
    }
    // A chapter-4 shop visit through slot 1 or 2 (the shops replace this).
    static void MoveToShop_Chapter4(world::AILogic* ai, int slot) {
        if (moveToShopHook) moveToShopHook(ai, slot);
    }
    // ---- end of shoppers ---------------------------------------------------------------------------------
};

}  // namespace services
