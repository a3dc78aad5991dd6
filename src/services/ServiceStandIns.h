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
#include "services/ShopRoomMgr.h"
#include "ui/UpgradeEff.h"

namespace services::standin {

using core::standin::Called;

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

// The special-shop manager replaces this.
struct SpecShopMgr {
    static void UnlockSpecShopRoom() {
        if (auto* rooms = save::PlayerDataMgr::GetSpecShopRoomDataList(-1))
            for (auto& [id, room] : *rooms) room.roomState = save::RoomState::Open;
    }
    static void ShowSceneProp(const ui::UpgradeEff& /*eff*/) { Called("SpecShopMgr.ShowSceneProp"); }
};

// The shop street replaces this.
struct ShopRoomMgr {
    static void UnlockShopRoom(int slot, int /*kind*/) {
        if (auto* rooms = save::PlayerDataMgr::GetShopRoomDataList(-1, 0))
            if (auto it = rooms->find(slot); it != rooms->end()) it->second.roomState = save::RoomState::Open;
    }
    static void RenderOpenShopRoom(int index, save::ShopRoomSave* /*record*/) {
        Called("ShopRoomMgr.RenderOpenShopRoom " + std::to_string(index));
    }
    static void RenderWaitOpenShopRoom(int shopIndex, save::ShopRoomSave* /*record*/) {
        Called("ShopRoomMgr.RenderWaitOpenShopRoom " + std::to_string(shopIndex));
    }
    static void ShowSceneProp(const ui::UpgradeEff& /*eff*/) { Called("ShopRoomMgr.ShowSceneProp"); }
};

// The shop build panel replaces this.
struct ShopBuildPanel {
    static inline int shown = 0;
    static void Show(int /*buildIndex*/, engine::GameObject* /*effectParent*/) { ++shown; }
};

}  // namespace services::standin
