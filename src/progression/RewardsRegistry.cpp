// The daily rewards', offline revenue's, chapter map's and top-up's component names, and campus taps.
#include "progression/RewardsRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "progression/AchievementPanel.h"
#include "progression/ChapterItem.h"
#include "progression/DailyDivinationMgr.h"
#include "progression/DailyDivinationPanel.h"
#include "progression/JewelMallPanel.h"
#include "progression/LotteryPanel.h"
#include "progression/MakeFullBtn.h"
#include "progression/MakeFullPanel.h"
#include "progression/MapAchievementPanel.h"
#include "progression/MapExplorationPanel.h"
#include "progression/OfflineRevenuePanel.h"
#include "services/IllicitMarketItem.h"
#include "world/RaycastMgr.h"

namespace progression {

void RegisterRewardComponents() {
    using engine::ComponentRegistry;
    using world::RaycastMgr;
    using world::TagType;
    ComponentRegistry::Register<DailyDivinationMgr>("DailyDivinationMgr");
    ComponentRegistry::Register<DailyDivinationPanel>("DailyDivinationPanel");
    ComponentRegistry::Register<JewelMallPanel>("JewelMallPanel");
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
    AchievementMgr::Instance();
}

}  // namespace progression
