// Calls of the campus into the reception and the shops, which are not built yet. Each forwards to a hook
// that is empty unless a test sets it; the facility replaces the stand-in with its own manager.
#pragma once

#include <functional>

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
