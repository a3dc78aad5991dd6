// The shops' component types and what a tap on a shop bubble does.
#include "services/ShopRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopBuildPanel.h"
#include "services/ShopChecks.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopRoomViewBind.h"
#include "services/ShopUpgradePanel.h"
#include "services/SpecShopMgr.h"
#include "services/SpecShopUpgradePanel.h"
#include "services/VendingMachinePanel.h"
#include "world/RaycastMgr.h"

namespace services {

// Connects the shop code to the engine: component types are registered under string names, and tap
// tags are tied to handlers that open panels or collect gold. It also gives PlayerDataMgr the
// street's completion check as a hook. Handlers look up their state at the moment of the tap, so
// nothing about a particular shop is stored here.
void RegisterShopComponents() {
    using engine::ComponentRegistry;
    // The string is a separate key from the C++ type, so renaming a class does not change the name
    // it is registered under.
    ComponentRegistry::Register<ShopRoomViewBind>("ShopRoomViewBind");
    ComponentRegistry::Register<SpecShopRoomViewBind>("SpecShopRoomViewBind");
    ComponentRegistry::Register<ShopRoomGoldClickUI>("ShopRoomGoldClickUI");
    ComponentRegistry::Register<ShopBuildPanel>("ShopBuildPanel");
    ComponentRegistry::Register<ShopItem>("ShopItem");
    ComponentRegistry::Register<ShopUpgradePanel>("ShopUpgradePanel");
    ComponentRegistry::Register<PropItem>("PropItem");
    ComponentRegistry::Register<PropDataPanel>("PropDataPanel");
    ComponentRegistry::Register<ShopUpgradeItem>("ShopUpgradeItem");
    ComponentRegistry::Register<VendingMachinePanel>("VendingMachinePanel");
    ComponentRegistry::Register<VendingItem>("VendingItem");
    ComponentRegistry::Register<VendingPropMsg>("VendingPropMsg");
    // The hit object is ignored because the panel is opened without a slot.
    world::RaycastMgr::SetTagAction(world::TagType::AutoSell,
                                    [](engine::GameObject&) { VendingMachinePanel::Show(); });
    ComponentRegistry::Register<SpecShopUpgradePanel>("SpecShopUpgradePanel");
    ComponentRegistry::Register<SpecPropItem>("SpecPropItem");
    ComponentRegistry::Register<SpecialPropDataPanel>("SpecialPropDataPanel");
    ComponentRegistry::Register<SpecialShopUpgradeItem>("SpecialShopUpgradeItem");
    world::RaycastMgr::SetTagAction(world::TagType::SpecShopRoom, [](engine::GameObject&) {
        // Without a special shop record the tap does nothing.
        if (SpecShopMgr::Record()) SpecShopUpgradePanel::Show();
    });
    // A tapped shop opens its upgrade panel, unless its record is gone or demolished.
    world::RaycastMgr::SetTagAction(world::TagType::ShopRoom, [](engine::GameObject& hit) {
        // The object hit may be a child of the one that carries the view, so the parents are
        // searched when it has none itself.
        ShopRoomViewBind* view = hit.GetComponent<ShopRoomViewBind>();
        if (!view) view = hit.GetComponentInParent<ShopRoomViewBind>();
        if (!view) return;
        // The record is fetched by slot on each tap, so a shop demolished since its view was made
        // is recognised.
        const save::ShopRoomSave* record = save::PlayerDataMgr::GetShopRoomData(view->GetShopRoomIndex());
        if (!record || record->roomState == save::RoomState::Destroyed) return;
        ShopUpgradePanel::Show(view->GetShopRoomIndex());
    });
    save::PlayerDataMgr::Hooks().CheckShopRoom = &CheckShopRoom;
    world::RaycastMgr::SetTagAction(world::TagType::ShopRoomGoldUI, [](engine::GameObject& hit) {
        // Same search as for a shop: the hit object first, then its parents.
        ShopRoomGoldClickUI* bubble = hit.GetComponent<ShopRoomGoldClickUI>();
        if (!bubble) bubble = hit.GetComponentInParent<ShopRoomGoldClickUI>();
        ShopRoomGoldUIMgr::ReceiveGold(bubble);
    });
}

}  // namespace services
