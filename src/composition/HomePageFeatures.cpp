// The home page's knowledge of every feature: what each of its buttons opens, and what it asks of the
// features when it comes up.
#include "composition/Wiring.h"

#include <memory>

#include "adventure/magicians/WizardGuidePanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/RankingAward.h"
#include "adventure/tower/RankingReceivePanel.h"
#include "adventure/tower/TowerShowPanel.h"
#include "classrooms/ReceptionPanel.h"
#include "guidance/tasks/TaskSystemPanel.h"
#include "living/TechtreePanel.h"
#include "progression/JewelMallPanel.h"
#include "progression/LotteryPanel.h"
#include "progression/MakeFullBtn.h"
#include "progression/MapExplorationPanel.h"
#include "progression/RewardsRegistry.h"
#include "progression/SpecialEventMgr.h"
#include "progression/TouchAdPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace core {

// Fills the static ui::HomePagePanel::Features with callbacks, so the page reaches other features
// through slots instead of calling their panels itself. The lambdas capture nothing and look up
// their panel or manager when they run, so wiring opens no panel and needs none to exist. It has
// to run before the page uses a slot.
void WireHomePage() {
    using ui::UIMgr;
    // The reference matters: a copy would be filled and then dropped, leaving the page's own slots
    // as they were.
    ui::HomePageFeatures& f = ui::HomePagePanel::Features;
    f.OpenMap = [] { UIMgr::ShowPanel<progression::MapExplorationPanel>(); };
    f.OpenReception = [] { classrooms::ReceptionPanel::Show(1); };
    f.OpenMagicians = [] { UIMgr::ShowPanel<adventure::WizardGuidePanel>(); };
    f.OpenTechTree = [] { UIMgr::ShowPanel<living::TechtreePanel>(); };
    f.OpenSpecialEvent = [] { progression::SpecialEventMgr::Instance()->OpenUIPanel(); };
    f.OpenTasks = [] { UIMgr::ShowPanel<guidance::TaskSystemPanel>(); };
    f.OpenLottery = [] { progression::LotteryPanel::Open(); };
    // The page passes a plain int, which is cast to save::TouchAdType without a range check, so
    // the caller must pass a value of that enum.
    f.OpenTouchAd = [](int type) {
        UIMgr::ShowPanel<progression::TouchAdPanel>(
            std::make_shared<progression::TouchAdPanelData>(save::TouchAdType(type)));
    };
    f.OpenRankingReceive = [] { UIMgr::ShowPanel<adventure::RankingReceivePanel>(); };
    f.OpenJewelShop = [] { progression::JewelMallPanel::Open(); };
    // GetUI looks the mall up without showing it, so with no mall panel the call does nothing.
    f.ShowIllicitMarketTips = [] {
        if (auto* mall = UIMgr::GetUI<progression::JewelMallPanel>()) mall->ShowIllicitMarketTips();
    };
    f.OpenMagicianTower = [] { adventure::MagicianTowerPanel::Open(); };
    f.OpenTowerShow = [] { UIMgr::ShowPanel<adventure::TowerShowPanel>(); };
    f.OpenRankTower = [] { UIMgr::ShowPanel<adventure::RankTowerPanel>(); };
    f.PreShowMagicianTower = [] { adventure::MagicianTowerPanel::PreShow(); };
    f.OnActive = [] {
        progression::OnHomePageActive();
        progression::MakeFullBtn::ComputeMakeFullTime();
    };
    // The one slot here that hands a result back to the page.
    f.ComputeRankingAward = [] { return adventure::ranking::ComputeReceiveAward_rankingList(); };
}

}  // namespace core
