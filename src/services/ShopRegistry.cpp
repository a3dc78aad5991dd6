// The shops' component types and what a tap on a shop bubble does.
#include "services/ShopRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopBuildPanel.h"
#include "services/ShopChecks.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopRoomViewBind.h"
#include "world/RaycastMgr.h"

namespace services {

void RegisterShopComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ShopRoomViewBind>("ShopRoomViewBind");
    ComponentRegistry::Register<SpecShopRoomViewBind>("SpecShopRoomViewBind");
    ComponentRegistry::Register<ShopRoomGoldClickUI>("ShopRoomGoldClickUI");
    ComponentRegistry::Register<ShopBuildPanel>("ShopBuildPanel");
    ComponentRegistry::Register<ShopItem>("ShopItem");
    save::PlayerDataMgr::Hooks().CheckShopRoom = &CheckShopRoom;
    world::RaycastMgr::SetTagAction(world::TagType::ShopRoomGoldUI, [](engine::GameObject& hit) {
        ShopRoomGoldClickUI* bubble = hit.GetComponent<ShopRoomGoldClickUI>();
        if (!bubble) bubble = hit.GetComponentInParent<ShopRoomGoldClickUI>();
        ShopRoomGoldUIMgr::ReceiveGold(bubble);
    });
}

}  // namespace services
