// The panel opened for a look: shown through the manager 1 s into the chapter scene, over the home page
// alone.
#include "composition/PanelPreview.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "adventure/maps/AdventurePreview.h"
#include "adventure/monsters/SceneEventsPanel.h"
#include "adventure/tower/TowerPreview.h"
#include "classrooms/ClassRoomBuildInPanel.h"
#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "living/AdvancePanel.h"
#include "living/TechtreePanel.h"
#include "living/WishHousePanel.h"
#include "progression/EventsRegistry.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopUpgradePanel.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "tables/TableRegistry.h"
#include "ui/SkeletonSheet.h"
#include "ui/TipsMgr.h"
#include "ui/UICommonPopup.h"
#include "ui/UIMgr.h"
#include "ui/UIPanelManager.h"
#include "world/CameraExcursion.h"

namespace ui {

namespace {

// Views that live inside a panel: the tech tree's fruit choice (of the place with three fruits) and the
// wish house's opened gifts (the middle one picked).
void previewFacility(const std::string& view) {
    if (view == "ChooseFruitPanel") {
        UIMgr::ShowPanel<living::TechtreePanel>(std::make_shared<living::TechtreePanelData>());
        if (auto* panel = UIMgr::GetUI<living::TechtreePanel>()) panel->OpenChoice(4);
        return;
    }
    UIMgr::ShowPanel<living::WishHousePanel>(std::make_shared<living::WishHousePanelData>());
    if (auto* panel = UIMgr::GetUI<living::WishHousePanel>(); panel && panel->chooseGiftList[1])
        panel->chooseGiftList[1]->Press();
}

// The shop panel shows one shop, as a tap on it opens it: the first open shop of the chapter.
bool previewShop() {
    const auto* shops = save::PlayerDataMgr::GetShopRoomDataList(-1, 0);
    if (shops)
        for (const auto& [slot, record] : *shops)
            if (save::PlayerDataMgr::IsShopRoomOpen(slot)) {
                services::ShopUpgradePanel::Show(slot);
                return true;
            }
    engine::log::Error("no open shop to show");
    return false;
}

// The chapter's three-choice plot (the one the three-choice build marker opens), 0 when it has none.
int threeChoicePlot() {
    for (const ClassRoomPlot_PropertyBase& plot : ClassRoomPlot_DataBase::GetArray(0, -1))
        if (plot.ClassRoomID && plot.ClassRoomID->size() == 3) return plot.PlotID;
    return 0;
}

// Panels of a building that not every chapter has, with the table the building's chapters carry.
struct BuildingPanel {
    const char* panel;
    const char* building;
    const char* family;  // "<family>_<chapter>_Data"; nullptr: the three-choice plot
};
constexpr BuildingPanel kBuildingPanels[] = {
    {"Dormitory", "dormitory", "LiveRoomBase"},
    {"LockerRoom", "changing room", "ChangeClothBasic"},
    {"CanTingPanel", "canteen", "CanTingBase"},
    {"ClassRoomBuildInPanel", "three-choice classroom plot", nullptr},
    {"ShopBuildPanel", "shop street", "Shops"},
    {"SpecShopUpgradePanel", "special shop", "SpecShops"},
};

// A campus monster's panel shows one monster, as a tap on it opens it: the first one out on the campus.
void previewSceneEvent() {
    const auto* events = save::PlayerDataMgr::GetScenEventSave(-1);
    if (!events || events->empty()) {
        engine::log::Info("no campus monster to show");
        return;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < events->size(); ++i)
        if ((*events)[i].isShow) {
            at = i;
            break;
        }
    UIMgr::ShowPanel<adventure::SceneEventsPanel>(
        std::make_shared<adventure::SceneEventsPanelData>(static_cast<std::int32_t>(at + 1)));
}

// The first promotion station with the list of every magician's chance open, as its question mark opens it.
void previewPromotionChances() {
    UIMgr::ShowPanel<living::AdvancePanel>(std::make_shared<living::AdvancePanelData>());
    engine::tween::DelayedCall(0.5, [] {
        if (auto* panel = UIMgr::GetUI<living::AdvancePanel>()) panel->OpenProbList();
    });
}

}  // namespace

std::string PanelPreview::MissingBuilding(const std::string& panelName, int chapter) {
    for (const BuildingPanel& b : kBuildingPanels) {
        if (panelName != b.panel) continue;
        const bool has = b.family ? tables::FindTable(std::string(b.family) + "_" + std::to_string(chapter) +
                                                      "_Data") != nullptr
                                  : threeChoicePlot() != 0;
        return has ? std::string() : fmt::format("chapter {} has no {}", chapter, b.building);
    }
    // The library stands in chapter 2 alone.
    if (panelName == "LibraryRoomPanel" && chapter != 2)
        return fmt::format("chapter {} has no library", chapter);
    return {};
}

void PanelPreview::Request(engine::SceneManager& scenes, const std::string& panelNames) {
    // Names separated by commas open one after another, a second apart (a sample's check of every panel).
    std::vector<std::string> names;
    for (std::size_t from = 0; from <= panelNames.size();) {
        const std::size_t comma = std::min(panelNames.find(',', from), panelNames.size());
        if (comma > from) names.push_back(panelNames.substr(from, comma - from));
        from = comma + 1;
    }
    auto done = std::make_shared<bool>(false);
    scenes.OnSceneLoaded([names, done](engine::Scene& scene) {
        if (*done || scene.name().rfind("Capter_", 0) != 0) return;
        *done = true;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const double at = 1.0 + static_cast<double>(i);
            engine::log::Info("opening {} at {:.2f} s", names[i], engine::Time::time() + at);
            engine::tween::DelayedCall(at, [name = names[i]] { Open(name); });
        }
    });
}

void PanelPreview::Open(const std::string& panelName) {
    // A panel of a building the chapter lacks would draw blank: refused, naming why, and the run ends
    // as a refused flag does.
    if (std::string why = MissingBuilding(panelName, save::PlayerDataMgr::GetGameChaperId()); !why.empty()) {
        engine::log::Error("--open-panel {}: {}", panelName, why);
        if (engine::App* app = engine::App::Current()) app->Quit(2);
        return;
    }
    // A look at one panel: the start-up's own popups (the time-away reward, a new magician) go
    // first, so they do not cover it.
    UIMgr::HideAllUI(false);
    // The message panels show with a sample text, as their callers would.
    if (panelName == "UICommonPopup")
        UICommonPopup::Show(LanguageMgr::GetTranstion(1, 10));
    else if (panelName == "TipsPanel")
        TipsMgr::Instance()->OpenTipsUI(TipsType::CommonTips, LanguageMgr::GetTranstion(55, 5));
    else if (panelName == "AdvancePanel/Chances")
        previewPromotionChances();
    else if (panelName == "TipsPanel/Avatar")  // as an unlocked school head announces itself
        TipsMgr::Instance()->OpenAvatarTipsUI(TipsType::Avatar, 2);
    else if (panelName == "MagicTreeTipsPanel")
        TipsMgr::Instance()->OpenMagicTreeTipsUI(TipsType::magicTree, 3725.0);
    else if (panelName.rfind("MagicianTowerPanel", 0) == 0)  // parked by its first show, then opened
        adventure::PreviewAdventure(panelName);
    else if (adventure::PreviewTower(panelName))
        return;
    else if (panelName == "ShopUpgradePanel")
        previewShop();
    else if (panelName == "ClassRoomBuildInPanel")  // as its build marker opens it, on the chapter's plot
        classrooms::ClassRoomBuildInPanel::Show(threeChoicePlot(), threeChoicePlot());
    else if (panelName == "SceneEventsPanel")
        previewSceneEvent();
    else if (panelName == "ChooseFruitPanel" || panelName == "WishHouseGifts")
        previewFacility(panelName);
    else if (progression::PreviewEventPanel(panelName))
        return;
    else if (PreviewSkeletonSheet(panelName))
        return;
    else if (panelName == "CamTo_CanTingRoom") {  // no panel: the camera's look at the canteen
        if (auto* camera = world::CameraExcursion::Instance())
            camera->UpdateChangeCamPos(Eff_Id::CamTo_CanTingRoom, 1, false);
    } else if (auto* m = UIPanelManager::Current())
        m->ShowUI(panelName, nullptr);
}

}  // namespace ui
