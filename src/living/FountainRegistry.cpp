// The fountain's, wish house's, magic tree's and tech tree's component names and taps.
#include "living/FountainRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "living/ChooseFruitPanel.h"
#include "living/FountainMgr.h"
#include "living/FountainPanel.h"
#include "living/MagicFruitClickUI.h"
#include "living/MagicFruitPanel.h"
#include "living/ReceiveHolyWaterUI.h"
#include "living/TechtreePanel.h"
#include "living/WishHouseOpenBtn.h"
#include "living/WishHousePanel.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace living {

// Binds component types to their registered names first, then installs one tap action per TagType.
// The fountain, tech tree and wish house actions ignore the object that was hit, while the two
// marker actions read their component from it.
void RegisterFountainComponents() {
    using engine::ComponentRegistry;
    using world::RaycastMgr;
    using world::TagType;
    ComponentRegistry::Register<FountainMgr>("FountainMgr");
    ComponentRegistry::Register<ReceiveHolyWaterUI>("ReceiveHolyWaterUI");
    ComponentRegistry::Register<MagicFruitClickUI>("MagicFruitClickUI");
    ComponentRegistry::Register<FountainPanel>("FountainPanel");
    ComponentRegistry::Register<MagicFruitPanel>("MagicFruitPanel");
    ComponentRegistry::Register<TechtreePanel>("TechtreePanel");
    ComponentRegistry::Register<FruitItem>("FruitItem");
    ComponentRegistry::Register<ChooseFruitPanel>("ChooseFruitPanel");
    ComponentRegistry::Register<TechTree_FruitChooseItem>("TechTree_FruitChooseItem");
    ComponentRegistry::Register<WishHouseOpenBtn>("WishHouseOpenBtn");
    ComponentRegistry::Register<WishHousePanel>("WishHousePanel");
    ComponentRegistry::Register<GiftItem>("GiftItem");
    // A tap plays the click and opens the panel with a newly made data object, so nothing is
    // carried over from an earlier opening.
    RaycastMgr::SetTagAction(TagType::Fountain, [](engine::GameObject&) {
        ui::MusicMgr::Play("click");
        ui::UIMgr::ShowPanel<FountainPanel>(std::make_shared<FountainPanelData>());
    });
    // The TechTree tag leads to MagicFruitPanel; TechtreePanel is registered above but no tap here
    // opens it.
    RaycastMgr::SetTagAction(TagType::TechTree, [](engine::GameObject&) {
        ui::MusicMgr::Play("click");
        ui::UIMgr::ShowPanel<MagicFruitPanel>(std::make_shared<MagicFruitPanelData>());
    });
    // The building is what the player taps; its countdown marker decides what opens.
    RaycastMgr::SetTagAction(TagType::WishHouse, [](engine::GameObject&) {
        // Without a current marker the tap does nothing, and no click is played from here in
        // either case.
        if (WishHouseOpenBtn* marker = WishHouseOpenBtn::Current()) marker->OpenWishHouseUI();
    });
    // These markers are scene objects, so the component on the hit object itself handles the tap;
    // a tagged object without that component is ignored.
    RaycastMgr::SetTagAction(TagType::ReceiveHolyWaterUI, [](engine::GameObject& hit) {
        if (auto* marker = hit.GetComponent<ReceiveHolyWaterUI>()) marker->OnClickUI();
    });
    RaycastMgr::SetTagAction(TagType::MagicTreeUI, [](engine::GameObject& hit) {
        if (auto* marker = hit.GetComponent<MagicFruitClickUI>()) marker->OnClickUI();
    });
}

}  // namespace living
