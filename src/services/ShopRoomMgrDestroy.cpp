// The shop street stand-in: what demolishing a shop does to the chapter's shop records.
#include "services/ShopRoomMgr.h"

#include "save/PlayerDataMgr.h"

namespace services {

void ShopRoomMgr::DestroyShopRoom(std::int32_t buildIndex) {
    save::Chapter* c = save::PlayerDataMgr::GetChapter(-1);
    if (!c) return;
    for (auto& [slot, shop] : c->shopRoomSaveDic) {
        if (slot == buildIndex)
            shop.roomState = save::RoomState::Destroyed;
        else if (slot > buildIndex && shop.roomState != save::RoomState::Open)
            shop.roomState = save::RoomState::WaitOpen;
    }
}

}  // namespace services
