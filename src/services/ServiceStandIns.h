// Managers and panels of the reception and service facilities that are not built yet; each does the least
// its callers rely on, and the facility replaces it.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "save/PlayerDataMgr.h"

namespace engine {
class GameObject;
}

namespace services::standin {

// The shop gold bubbles replace this.
struct ShopRoomGoldUIMgr {
    static constexpr int ID_Vending = 100;
    static constexpr int Ty_Vending = 2;
    static inline int created = 0;  // bubbles asked for
    static void OnInit(int /*key*/, int /*kind*/, int /*type*/) { ++created; }
};

// The vending machine's coin timer replaces this.
class ReceiveVendingMachineUI : public engine::Component {
public:
    static inline int begun = 0;
    void OnBegin() { ++begun; }
};

// The canteen manager replaces this: opens canteen 1 when it is the chapter's only canteen record.
struct CanTingMgr {
    static void UnLockCanTing() {
        auto* rooms = save::PlayerDataMgr::GetCanTingRoomDataList(-1);
        if (!rooms || rooms->size() != 1 || !rooms->contains(1)) return;
        rooms->at(1).roomState = save::RoomState::Open;
    }
};

// The special-shop manager replaces this.
struct SpecShopMgr {
    static void UnlockSpecShopRoom() {
        if (auto* rooms = save::PlayerDataMgr::GetSpecShopRoomDataList(-1))
            for (auto& [id, room] : *rooms) room.roomState = save::RoomState::Open;
    }
};

// The shop street replaces this.
struct ShopRoomMgr {
    static void UnlockShopRoom(int slot, int /*kind*/) {
        if (auto* rooms = save::PlayerDataMgr::GetShopRoomDataList(-1, 0))
            if (auto it = rooms->find(slot); it != rooms->end()) it->second.roomState = save::RoomState::Open;
    }
};

// The shop build panel replaces this.
struct ShopBuildPanel {
    static inline int shown = 0;
    static void Show(int /*buildIndex*/, engine::GameObject* /*effectParent*/) { ++shown; }
};

}  // namespace services::standin
