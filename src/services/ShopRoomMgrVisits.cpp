// Shop visits, until the shop facility arrives.
#include "services/ShopRoomMgr.h"

#include "world/AILogic.h"

namespace services {

void ShopRoomMgr::MoveToShop(world::AILogic* ai) {
    // A set hook takes over the whole visit. It is asked before the null test, so it can be handed
    // a null ai, and it gets slot 0 because no slot is named on this path.
    if (moveToShopHook) return moveToShopHook(ai, 0);
    if (!ai) return;
    ai->isShoppinged = true;
    ai->MoveToDestroyPos_1();
}

void ShopRoomMgr::MoveToShop_Chapter4(world::AILogic* ai, int slot) {
    if (moveToShopHook) return moveToShopHook(ai, slot);
    if (!ai) return;
    ai->isShoppinged = true;
    ai->MoveToDestroyPos_1();
}

void ShopRoomTypePoint::MoveToQueueLine(world::AILogic* ai) {
    ai->ShowShopingServerCD(2);
}

void ShopRoomTypePoint::CdFinishThenMoveOut(world::AILogic* ai, bool) {
    ai->SetAi_Walk();
    ai->MoveToDestroyPos_1();
}

}  // namespace services
