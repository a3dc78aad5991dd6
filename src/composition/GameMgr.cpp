// The one-time start-up in its fixed order, each step relying on the ones before it.
#include "composition/GameMgr.h"

#include "adventure/AdventureRegistry.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/tower/TowerHooks.h"
#include "classrooms/ClassroomPanels.h"
#include "composition/HangUpPanel.h"
#include "composition/SceneJumpMgr.h"
#include "composition/SceneLoadingMgr.h"
#include "composition/Wiring.h"
#include "core/AssetMgrTextSource.h"
#include "core/GameVersion.h"
#include "core/GlobeFunction.h"
#include "core/MainThreadUtil.h"
#include "core/Saturating.h"
#include "core/SaveClock.h"
#include "core/SaveMgr.h"
#include "core/SceneLoadingParm.h"
#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "guidance/GuidanceRegistry.h"
#include "living/FountainRegistry.h"
#include "living/LibraryRegistry.h"
#include "living/LiveRoomRegistry.h"
#include "living/PromoteRegistry.h"
#include "platform/MyLibraryMgr.h"
#include "platform/PlatformRegistry.h"
#include "platform/ZoSDKMgr.h"
#include "progression/EventsRegistry.h"
#include "progression/RewardsRegistry.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "services/ServiceRegistry.h"
#include "services/ShopRegistry.h"
#include "tables/GameLink.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/AutoMachCanvasScaler.h"
#include "ui/GameSettingPanel.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"
#include "ui/UiRegistry.h"
#include "world/WorldRegistry.h"

namespace core {

void GameMgr::RegisterComponents() {
    WireFrameworkHooks();
    engine::ComponentRegistry::Register<GameMgr>("GameMgr");
    engine::ComponentRegistry::Register<SceneLoadingMgr>("SceneLoadingMgr");
    engine::ComponentRegistry::Register<SceneLoadingParm>("SceneLoadingParm");
    engine::ComponentRegistry::Register<SceneJumpMgr>("SceneJumpMgr");
    engine::ComponentRegistry::Register<SaveMgr>("SaveMgr");
    engine::ComponentRegistry::Register<GlobeFunction>("GlobeFunction");
    engine::ComponentRegistry::Register<HangUpPanel>("HangUpPanel");
    ui::RegisterComponents();
    world::RegisterComponents();
    // The facilities on the campus, after the world they stand on.
    services::RegisterServiceComponents();
    living::RegisterPromoteComponents();
    living::RegisterLiveRoomComponents();
    services::RegisterShopComponents();
    classrooms::RegisterClassroomPanels();
    platform::RegisterComponents();
    adventure::RegisterComponents();
    living::RegisterLibraryComponents();
    guidance::RegisterComponents();
    living::RegisterFountainComponents();
    progression::RegisterRewardComponents();
    progression::RegisterEventComponents();
}

void GameMgr::Awake() {
    WireFrameworkHooks();
    LoadMode = AssetLoadMode::AssetBundleMode;
    if (engine::World* world = engine::World::Current())
        sceneLoadedSubscription_ = world->scenes().OnSceneLoaded(
            [this](engine::Scene& scene) { SceneManager_sceneLoaded(scene.name()); });
}

void GameMgr::OnDestroy() {
    if (sceneLoadedSubscription_)
        if (engine::World* world = engine::World::Current())
            world->scenes().Unsubscribe(sceneLoadedSubscription_);
    sceneLoadedSubscription_ = 0;
}

bool GameMgr::fail(const std::string& step, const std::string& message) {
    startupError_ = step + ": " + message;
    engine::log::Error("{}", *startupError_);
    return false;
}

void GameMgr::Init() {
    if (startupRefusal) {
        fail("GameMgr.Init", *startupRefusal);
        return;
    }
    // The game clock starts with the process; the manager object already lives across scenes.
    InitEnvironment();
    platform::ThirdPartySdkMgr::Instance()->InitSDK();
    // The store's account service is set up before the loading bar asks it to log in: without it no
    // login answer would ever come and the bar would stop at 30 %.
    platform::ZoSDKMgr::Init();
    InitGame();
    if (loadDebugPanel) LoadDebugPanel();
}

void GameMgr::LoadDebugPanel() {
    platform::LoadDebugTools();
}

void GameMgr::InitEnvironment() {
    if (engine::App* app = engine::App::Current()) app->SetTargetFrameRate(45);
}

void GameMgr::InitGame() {
    if (!AssetMgr::Instance().Init(LoadMode)) {
        const std::string& problem = AssetMgr::Instance().InitProblem();
        fail("AssetMgr.Init", problem.empty() ? "the bundle folder could not be opened" : problem);
        return;
    }
    tables::SetTextSource(std::make_shared<AssetMgrTextSource>());
    // The link outlives this manager (tests run several games in one process): hold it weakly.
    tables::Link().loadMode = [self = engine::Ref<GameMgr>(this)] {
        return self ? int(self->LoadMode) : int(AssetLoadMode::AssetBundleMode);
    };
    JsonDataLoaderMgr::Instance().cacheFile =
        persistentDataPath.empty() ? std::filesystem::path()
                                   : std::filesystem::path(persistentDataPath) / "tables.cache";
    if (auto error = JsonDataLoaderMgr::Instance().LoadGameData()) {
        fail("JsonDataLoaderMgr.LoadGameData", error->ToString());
        return;
    }

    save::PlayerDataMgr::Configure(save::SaveFolder(persistentDataPath), kGameVersion);
    // A new save and the repair read the tables just loaded.
    static save::GameSaveTables gameTables;
    save::PlayerDataMgr::SetTables(&gameTables);
    tables::Link().currentChapter = []() -> std::optional<int> {
        if (!save::PlayerDataMgr::g_playerData) return std::nullopt;
        return save::PlayerDataMgr::g_playerData->curChapterID;
    };
    tables::Link().languageSetting = []() -> std::optional<int> {
        if (!save::PlayerDataMgr::g_playerData) return std::nullopt;
        return std::get<2>(save::PlayerDataMgr::g_playerData->GameSetting);
    };
    tables::Link().systemLanguage = [] {
        return LanguageMgr::OfLocale(engine::platform::GetSystemLanguage());
    };
    tables::Link().retainOfflinepRatio240 = []() -> std::optional<bool> {
        if (!save::PlayerDataMgr::g_playerData) return std::nullopt;
        return save::PlayerDataMgr::g_playerData->retainOfflinepRatio_240;
    };
    // The save reads the game clock and raises the global events; once loaded, the clock never runs
    // behind the newest time it recorded, however the device clock was set meanwhile.
    HookSaveClock();
    GlobeFunction::WireSaveHooks();
    adventure::InstallMagicianHooks();
    adventure::InstallTowerHooks();
    save::PlayerDataMgr playerDataMgr;
    playerDataMgr.InitPlayerData();
    if (!save::PlayerDataMgr::g_playerData) {
        fail("PlayerDataMgr.InitPlayerData", "no save could be loaded or created");
        return;
    }
    FloorClockToSave();
    if (chapterOverride > 0) EnterChapter(chapterOverride);

    if (!languageOverride.empty() && !LanguageSettingOfCode(languageOverride))
        engine::log::Error("unknown language code: {}", languageOverride);
    // Set after the save's own link (the load sets one): a language from the command line plays this run
    // in it, and the save keeps the player's choice.
    tables::Link().languageSetting = []() -> std::optional<int> {
        if (!save::PlayerDataMgr::g_playerData) return std::nullopt;
        if (int setting = LanguageSettingOfCode(languageOverride)) return setting;
        return std::get<2>(save::PlayerDataMgr::g_playerData->GameSetting);
    };
    if (!LanguageMgr::InitLanguage()) {
        // Without its texts every label would read "多语言错误!": the start-up stops here instead.
        fail("LanguageMgr.InitLanguage", LanguageMgr::lastLoadError.empty()
                                             ? std::string("the language table did not load")
                                             : LanguageMgr::lastLoadError);
        return;
    }

    ui::UIMgr::Init();
    if (auto* scaler = ui::AutoMachCanvasScaler::Instance()) scaler->Init();
    ui::GameSettingPanel::ReloadGame = [] {
        languageOverride.clear();  // the player chose a language in the settings: it holds from now on
        if (GameMgr* game = GameMgr::Instance()) game->ReloadGame();
    };
    ui::GameSettingPanel::ExitGame = [] { platform::ZoSDKMgr::Exit(); };
    ui::GameSettingPanel::ClearMakeFull = [] {
        GlobeFunction::isBeginMakeFull = false;
        GlobeFunction::beginMakeFull_btn = nullptr;
    };
    if (ui::MusicMgr* music = ui::MusicMgr::Instance()) music->Init();
    MainThreadUtil::Instance()->Sign();
    SaveMgr::Instance()->Init();
    GlobeFunction::Instance()->Init();
    AddReviewData();
}

int GameMgr::LanguageSettingOfCode(const std::string& code) {
    if (code.empty()) return 0;
    for (int setting = 1; setting <= 15; ++setting)
        if (LanguageMgr::CodeOf(LanguageMgr::LanguageOfSetting(setting)) == code) return setting;
    return 0;
}

void GameMgr::AddReviewData() {
    save::PlayerData* data = save::PlayerDataMgr::g_playerData.get();
    if (!data) return;
    data->reviewSaveData.LoginTime = core::IncSat(data->reviewSaveData.LoginTime);
    m_startCountPlayerGameTime = true;
}

std::string GameMgr::GetTargetSceneName() const {
    int chapter = save::PlayerDataMgr::g_playerData ? save::PlayerDataMgr::g_playerData->curChapterID : 1;
    return "Capter_" + std::to_string(chapter);
}

void GameMgr::Update() {
    if (!m_startCountPlayerGameTime) return;
    m_curTime += float(engine::Time::deltaTime());
    if (m_curTime > 1.0f) {
        m_curTime = 0;
        if (save::PlayerData* data = save::PlayerDataMgr::g_playerData.get())
            data->reviewSaveData.PlayTime = core::IncSat(data->reviewSaveData.PlayTime);
    }
}

void GameMgr::SceneManager_sceneLoaded(const std::string& sceneName) {
    if (sceneName == "Loading" || sceneName == "JumpScene") return;
    engine::log::Info("chapter scene {} loaded", sceneName);
    StartGame();
    SaveMgr::Instance()->SceneManager_sceneLoaded(sceneName);
    // A salvaged save is said on screen, not only in the log.
    if (save::PlayerDataMgr::TakeSalvagedNotice()) {
        const auto [sheet, row] = save::PlayerDataMgr::kSalvagedNoticeRow;
        const std::string notice = LanguageMgr::GetTranstion(sheet, row);
        engine::log::Info("shown to the player: {}", notice);
        ui::TipsMgr::Instance()->OpenTipsUI(ui::TipsType::CommonTips, notice);
    }
}

}  // namespace core
