// The frameworks' hooks into the subsystems: the scene roads, the save manager's moments (the offline
// panel, the focus, the chapter scene's hand-over to the tutorial or the game) and the global state's.
#include "composition/Wiring.h"

#include <optional>

#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "adventure/monsters/SceneEventMgr.h"
#include "adventure/tower/TowerUpTimeDown.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "classrooms/MagicRelicPanel.h"
#include "composition/GameMgr.h"
#include "composition/HangUpPanel.h"
#include "core/GlobeFunction.h"
#include "core/SaveMgr.h"
#include "core/SceneFlow.h"
#include "engine/scene/GameObject.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "living/FruitSkillMgr.h"
#include "progression/DailyDivinationMgr.h"
#include "progression/OfflineRevenuePanel.h"
#include "progression/SpecialEventMgr.h"
#include "progression/TouchAdMgr.h"
#include "save/PlayerDataMgr.h"
#include "ui/CoveringPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/MyDropdown.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"
#include "world/CameraExcursion.h"

namespace core {

namespace {

using save::GuideStep;
using save::PlayerDataMgr;

// Each road does nothing while no game manager lives.
void wireSceneFlow() {
    // The lambdas capture nothing and look up the manager when called, so the wiring may run
    // before a manager exists and keeps working if it is replaced. Each assignment overwrites the
    // hook, so wiring twice still leaves one handler.
    SceneFlow::LoadJumpScene = [](int chapterID) {
        if (GameMgr* game = GameMgr::Instance()) game->LoadJumpScene(chapterID);
    };
    SceneFlow::AddNewChapter = [](int chapterID) {
        if (GameMgr* game = GameMgr::Instance()) game->AddNewChapter(chapterID);
    };
    SceneFlow::ReloadGame = [] {
        if (GameMgr* game = GameMgr::Instance()) game->ReloadGame();
    };
    SceneFlow::ShowHangUpPanel = [] { HangUpPanel::Show(); };
}

// The chapter scene's hand-over: an unfinished opening plays its tutorial, otherwise the game's events
// start and the camera goes to the newest classroom.
void chapterSceneLoaded(const std::string&) {
    // Comes before the branches below because each of them may move this camera.
    world::CameraExcursion::Instance()->OnInit();

    // The guide step is compared as a number: up to 5 the first chapter's opening is unfinished,
    // and from 6 the regular game features are started.
    const int g = static_cast<int>(PlayerDataMgr::GetNowGuidePro());
    const int c = PlayerDataMgr::GetGameChaperId();
    const save::NoviceGuideSave* guide = PlayerDataMgr::GetNowGuideSave();
    // A missing guide save counts as not done, so the chapter's opening plays.
    const bool chapter2Done = guide && guide->Chaper2_BeginGame;
    const bool chapter3Done = guide && guide->Chaper3_GameStart;
    const int kNull = static_cast<int>(GuideStep::Guide_Null);
    std::optional<GuideStep> opening;
    // A player who left chapter 1 at step 3, for example, is sent back to the start step. Chapters
    // 2 and 3 depend on their own done flags instead, and are skipped when the step is Guide_Null.
    if (c == 1 && g <= 5)
        opening = GuideStep::start;  // an unfinished opening starts again from its beginning
    else if (c == 2 && g != kNull && !chapter2Done)
        opening = GuideStep::Guide_Chaper2_BeginGame;
    else if (c == 3 && g != kNull && !chapter3Done)
        opening = GuideStep::Guide_Chaper3_GameStart;
    if (opening) {
        // The progress is set before the guide is played, so the guide finds the chosen opening
        // step as the current one.
        PlayerDataMgr::SetNowGuidePro(*opening);
        guidance::NoviceGuideMgr::PlayGameBeginGuide();
        world::CameraExcursion::Instance()->NovuceGuidChangeCamPos(ui::Eff_Id::CamTo_Door, 0);
        // Leaves before the offline panel, the special events, the touch ads and the scene events,
        // so none of them is started here during an opening.
        return;
    }

    GlobeFunction::Instance()->ResFruitSkill();
    if (g >= 6) {
        SaveMgr::Instance()->ShowOfflinePanel();
        progression::SpecialEventMgr::Instance()->Init();
        progression::TouchAdMgr::Instance()->Init();
        adventure::SceneEventMgr::Instance()->Init();
    }
    // Counts only rooms in the Open state; without a chapter save the count stays 0 and the camera
    // goes to the door.
    int open = 0;
    if (save::Chapter* chapter = PlayerDataMgr::GetChapter(-1))
        for (const auto& [index, room] : chapter->classRoomSaveDic)
            if (room.roomState == save::RoomState::Open) ++open;
    // Below step 6 with no opening to play, the camera is left where OnInit put it.
    if (g < 6) return;
    // The count itself is passed as the room to show: with three open rooms the camera is sent to
    // 3.
    if (open > 0)
        world::CameraExcursion::Instance()->UpdateChangeCamPos(ui::Eff_Id::CamTo_ClassRoom, open, true);
    else
        world::CameraExcursion::Instance()->UpdateChangeCamPos(ui::Eff_Id::CamTo_Door, 0, false);
}

void wireSaveMgr() {
    SaveMgr::OnStart = [] { adventure::TowerUpTimeDown::Sign(); };
    // The divination timer and the home page are touched only while a chapter scene is up, but the
    // tower's offline time is worked out on every return of focus.
    SaveMgr::OnFocusBack = [](bool chapterSceneUp) {
        if (chapterSceneUp) {
            progression::DailyDivinationMgr::SetDownTineNow();
            // The home page may not exist yet, in which case there is nothing to refresh.
            if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->RefreshBtn();
        }
        adventure::TowerUpTimeDown::Instance()->CalcuOffLineTime();
    };
    SaveMgr::OnFocusChange = [](bool focus) {
        progression::SpecialEventMgr::Instance()->AppLicationFocus(focus);
    };
    SaveMgr::CoverScreen = [] { ui::UIMgr::ShowPanel<ui::CoveringPanel>(); };
    // Counterpart of CoverScreen: the cover is taken away first, then the tower panel, if there is
    // one, handles its offline revenue before the general revenue panel is shown.
    SaveMgr::OpenOfflineRevenue = [] {
        ui::UIMgr::HideUI<ui::CoveringPanel>();
        if (auto* adventure = adventure::MagicianTowerPanel::Current()) adventure->OfflineRevenue();
        progression::OfflineRevenuePanel::ShowOrAgainShow();
    };
    SaveMgr::OnChapterScene = chapterSceneLoaded;
}

void wireGlobeFunction() {
    // Two-stage wiring: this only stores the action, and the fruit skill hooks are connected when
    // GlobeFunction calls it.
    GlobeFunction::WireFacilityHooks = [] {
        living::FruitSkillMgr::SetClassRoomHooks();
        living::FruitSkillMgr::ConnectPromoteHooks();
    };
    // A campaign's end brings the spawner back to the school's own pace.
    GlobeFunction::CampaignEnded = [] {
        // The interval is asked for at the moment the campaign ends, not at wiring time, so it
        // reflects the current state. Without a spawner nothing needs resetting.
        if (world::AIGenerator* spawner = world::AIGenerator::Instance())
            spawner->SetAiGeneraTime(GlobeFunction::Instance()->GetStudentConmeInterval());
    };
}

// The interface's widgets that serve one feature's panel.
void wireWidgets() {
    ui::MagicRelicAnim::AgainLoop = [] { return classrooms::MagicRelicPanel::LoadedSkeletonAgain(); };
    ui::PlaySkillAnim::OnSkillEvent = [](const std::string& name) {
        classrooms::ClassRoomUpgradePanel::AnimState(name);
    };
    // The answer tells the dropdown whether a ChooseLevelPanel on the parent took the toggles.
    // They are moved out only in that case.
    ui::MyDropdown::HandToggles = [](engine::GameObject& parent, std::vector<engine::Toggle*> toggles) {
        auto* chooser = parent.GetComponent<adventure::ChooseLevelPanel>();
        if (chooser) chooser->SetDropdown(std::move(toggles));
        return chooser != nullptr;
    };
}

}  // namespace

// The four local functions only store callbacks, so their order among themselves does not matter.
// What matters is that the hooks are filled before the frameworks first call them.
void WireFrameworkHooks() {
    wireSceneFlow();
    wireSaveMgr();
    wireGlobeFunction();
    wireWidgets();
    WireHomePage();
    WireRoomSequences();
    WireDeveloperCheats();
}

}  // namespace core
