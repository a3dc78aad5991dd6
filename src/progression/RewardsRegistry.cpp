// The daily rewards', offline revenue's, chapter map's and top-up's component names, and campus taps.
#include "progression/RewardsRegistry.h"

#include "classrooms/ClassRoomHooks.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "progression/AchievementPanel.h"
#include "progression/ChapterItem.h"
#include "progression/DailyDivinationMgr.h"
#include "progression/DailyDivinationPanel.h"
#include "progression/DataPanel.h"
#include "progression/JewelMallPanel.h"
#include "progression/LotteryPanel.h"
#include "progression/MakeFullBtn.h"
#include "progression/MakeFullPanel.h"
#include "progression/MapAchievementPanel.h"
#include "progression/MapExplorationPanel.h"
#include "progression/OfflineRevenuePanel.h"
#include "services/IllicitMarketItem.h"
#include "services/TopUp.h"
#include "world/RaycastMgr.h"

namespace progression {

// Connects the reward panels to the rest of the game by filling the top-up and classroom hooks,
// registering component classes by name and binding two campus tags to their tap actions. Code
// that works through the hooks reaches MakeFullBtn, DailyDivinationMgr and DataPanel without
// naming them, so this has to run before the hooks are used. OnHomePageActive is separate and does
// its work each time it is called.
void RegisterRewardComponents() {
    // The top-up button stands behind the upgrade panels' top-up offers.
    services::TopUp().on = [](engine::GameObject* slot, bool add) -> engine::Component* {
        // Reuses a button already on the slot, so repeated calls do not stack components. With add
        // false, a slot without one gives null.
        auto* btn = slot->GetComponent<MakeFullBtn>();
        return btn || !add ? btn : slot->AddComponent<MakeFullBtn>();
    };
    services::TopUp().refresh = [](engine::Component* topUp, engine::Button* upgrade,
                                   const std::string& label, const core::BigInteger& price, bool possible) {
        // The hook carries a plain Component, so the cast restores the type; for null or another
        // kind of component, Refresh receives null.
        MakeFullBtn::Refresh(dynamic_cast<MakeFullBtn*>(topUp), upgrade, label, price, possible);
    };
    classrooms::Hooks().divinationNow = [] { DailyDivinationMgr::ComputeDivinationTimeNow(); };
    classrooms::Hooks().statisticsTab = [](engine::GameObject& tab) {
        // The check keeps a tab that is passed in again from getting a second DataPanel.
        if (!tab.GetComponent<DataPanel>()) tab.AddComponent<DataPanel>();
    };
    using engine::ComponentRegistry;
    using world::RaycastMgr;
    using world::TagType;
    ComponentRegistry::Register<DailyDivinationMgr>("DailyDivinationMgr");
    ComponentRegistry::Register<DailyDivinationPanel>("DailyDivinationPanel");
    ComponentRegistry::Register<JewelMallPanel>("JewelMallPanel");
    // The registered name leaves out the namespace, as it does for the classes of progression.
    ComponentRegistry::Register<services::IllicitMarketItem>("IllicitMarketItem");
    ComponentRegistry::Register<LotteryPanel>("LotteryPanel");
    ComponentRegistry::Register<AchievementPanel>("AchievementPanel");
    ComponentRegistry::Register<Achie_Item>("Achie_Item");
    ComponentRegistry::Register<AchievementMgr>("AchievementMgr");
    ComponentRegistry::Register<LotteryItem>("LotteryItem");
    // The offline revenue, the chapter map and the top-up offer.
    ComponentRegistry::Register<OfflineRevenuePanel>("OfflineRevenuePanel");
    ComponentRegistry::Register<MapExplorationPanel>("MapExplorationPanel");
    ComponentRegistry::Register<MapUIPanelItem>("MapUIPanelItem");
    ComponentRegistry::Register<ChapterItem>("ChapterItem");
    ComponentRegistry::Register<MakeFullBtn>("MakeFullBtn");
    ComponentRegistry::Register<MapAchievementPanel>("MapAchievementPanel");
    ComponentRegistry::Register<MakeFullPanel>("MakeFullPanel");
    // The campus merchant opens the shop panel on its black market.
    RaycastMgr::SetTagAction(TagType::Merchant, [](engine::GameObject&) { JewelMallPanel::Open(); });
    RaycastMgr::SetTagAction(TagType::DaliyDivinationUI,
                             [](engine::GameObject&) { DailyDivinationMgr::ClickUIOpenUIPanel(); });
}

void OnHomePageActive() {
    DailyDivinationMgr::ComputeDivinationTimeNow();
    // The result is dropped because the call is made only to bring the manager up.
    AchievementMgr::Instance();
}

}  // namespace progression
