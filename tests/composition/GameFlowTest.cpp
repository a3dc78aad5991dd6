// The roads between scenes on the real bundles: start-up and its bar, chapter jump, reload, the idle
// panel, and the game clock across a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "composition/HangUpPanel.h"
#include "composition/SceneLoadingMgr.h"
#include "core/GameRun.h"
#include "core/GlobeMath.h"
#include "core/SceneLoadingFlag.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Serial.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace {

using testutil::GameRun;

int CountInfo(GameRun& run, const std::string& text) {
    return int(std::count_if(run.log().lines.begin(), run.log().lines.end(),
                             [&](auto& l) { return l.text == text; }));
}

TEST(StartUp, TheCanvasFollowsTheScreenShape) {
    struct Case {
        glm::vec2 screen;
        bool tall;
        float distance;
    } cases[] = {{{1080, 2268}, false, 633.0f}, {{1080, 2280}, true, 925.082f}};
    for (const Case& c : cases) {
        testutil::TempDir dir;
        GameRun::Options options;
        options.screen = c.screen;
        GameRun run(dir, options);
        core::SceneLoadingMgr* loading = core::SceneLoadingMgr::Instance();
        ASSERT_TRUE(loading);
        EXPECT_FLOAT_EQ(loading->distance, c.distance);
        ASSERT_TRUE(loading->iponeXCanvanObj && loading->normalCanvanObj);
        EXPECT_EQ(loading->iponeXCanvanObj->activeSelf(), c.tall);
        EXPECT_EQ(loading->normalCanvanObj->activeSelf(), !c.tall);
    }
}

TEST(StartUp, TheBarWaitsForTheLoginBetween30And90AndLoadsTheChapterOnce) {
    testutil::TempDir dir;
    GameRun::Options options;
    options.login = platform::LocalGameCenter::LoginMode::Silent;
    GameRun run(dir, options);
    core::SceneLoadingMgr* loading = core::SceneLoadingMgr::Instance();
    EXPECT_FLOAT_EQ(loading->rate, 0.5f);
    // Just below 30 the bar still moves without a login.
    loading->curLoadedValue = 29.9f;
    run.Frame();
    const double step = engine::Time::fixedDeltaTime();
    EXPECT_NEAR(loading->curLoadedValue, 29.9 + (100 - 29.9) * step * 0.5, 1e-3);
    // From 30 on it stands until the login succeeds, however long that takes.
    loading->curLoadedValue = 30;
    run.Run(20);
    EXPECT_FLOAT_EQ(loading->curLoadedValue, 30);
    EXPECT_EQ(run.scene(), "Loading");
    platform::ZoSDKMgr::HasLogin = true;
    run.Frame();
    EXPECT_FLOAT_EQ(loading->rate, 1);
    loading->curLoadedValue = 95;
    run.Frame();
    EXPECT_FLOAT_EQ(loading->rate, 2);
    loading->curLoadedValue = 99.99f;
    run.Frame();
    EXPECT_EQ(run.scene(), "Capter_1");
    EXPECT_TRUE(platform::SDKManager::Initialised());
    run.Run(5);
    EXPECT_EQ(CountInfo(run, "chapter scene Capter_1 loaded"), 1);
}

TEST(StartUp, EveryStartCountsOneLogin) {
    testutil::TempDir dir;
    int first = 0, saved = 0, second = 0;
    {
        GameRun::Options options;
        options.afterStartUp = [&] { first = save::PlayerDataMgr::g_playerData->reviewSaveData.LoginTime; };
        GameRun run(dir, options);
        ASSERT_TRUE(run.RunUntilScene("Capter_1"));
        // Scene loads do not count; the tick's own per-frame count (kept as it is) does.
        saved = run.data().reviewSaveData.LoginTime;
        save::PlayerDataMgr::SaveData();
    }
    GameRun::Options options;
    options.afterStartUp = [&] { second = save::PlayerDataMgr::g_playerData->reviewSaveData.LoginTime; };
    GameRun run(dir, options);
    // A new save starts at 0: the start adds 1, the tick at most the first frame.
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 2);
    EXPECT_EQ(second - saved, first);
}

TEST(SceneRoads, AChapterJumpSavesAndPassesThroughTheJumpScene) {
    testutil::TempDir dir;
    GameRun run(dir);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    core::GameMgr* game = core::GameMgr::Instance();
    game->AddNewChapter(2);
    game->LoadJumpScene(2);
    run.Frame();
    EXPECT_EQ(run.scene(), "JumpScene");
    engine::GameObject* root = engine::FindObject("UIRoot", true);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(core::GlobeFunction::IsOpenOfflineUI);
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(core::GlobeFunction::IsOpenOfflineUI);
    EXPECT_EQ(CountInfo(run, "chapter scene Capter_2 loaded"), 1);
    // The file on disk already names the new chapter.
    save::SaveFileByThread::Flush();
    std::ifstream in(dir / "PlayerData.data", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    save::PlayerData onDisk;
    ASSERT_TRUE(engine::serial::Deserialize(bytes, onDisk).ok());
    EXPECT_EQ(onDisk.curChapterID, 2);
    EXPECT_TRUE(onDisk.chapterDic.contains(2));
    // A chapter the save already holds is left as it is.
    game->AddNewChapter(1);
    EXPECT_EQ(run.data().curChapterID, 2);
}

TEST(SceneRoads, AReloadRebuildsTheInterfaceRootButNotTheManager) {
    testutil::TempDir dir;
    GameRun run(dir);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    engine::Ref<engine::GameObject> oldRoot = engine::FindObject("UIRoot", true);
    engine::Ref<engine::GameObject> manager = engine::FindObject("Manager", true);
    ASSERT_TRUE(oldRoot.get() && manager.get());
    const int logins = CountInfo(run, "chapter scene Capter_1 loaded");
    core::GameMgr::Instance()->ReloadGame();
    run.Frame();
    EXPECT_EQ(run.scene(), "Loading");
    EXPECT_FALSE(oldRoot.get());
    engine::GameObject* newRoot = engine::FindObject("UIRoot", true);
    ASSERT_TRUE(newRoot);
    EXPECT_FALSE(core::SceneLoadingFlag::Instance()->LoadedUIRoot);
    // The login succeeded before, so the bar runs through without a second wait.
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    EXPECT_EQ(engine::FindObject("Manager", true), manager.get());
    EXPECT_EQ(CountInfo(run, "chapter scene Capter_1 loaded"), logins + 1);
    EXPECT_EQ(run.data().curChapterID, 1);
}

// --chapter 3 --lang DE: chapter 3 is entered with its own records and gold, the save keeps the player's
// language, and a chapter the save already holds is entered as it is.
TEST(SceneRoads, TheCommandLineEntersAChapterAndPlaysALanguageWithoutSavingIt) {
    testutil::TempDir dir;
    struct Reset {
        ~Reset() {
            core::GameMgr::chapterOverride = 0;
            core::GameMgr::languageOverride.clear();
        }
    } reset;
    int savedLanguage = 0;
    {
        GameRun first(dir);
        ASSERT_TRUE(first.RunUntilScene("Capter_1"));
        savedLanguage = std::get<2>(first.data().GameSetting);
        save::PlayerDataMgr::SetGold(777, 1);
        save::PlayerDataMgr::SaveData();
    }
    core::GameMgr::chapterOverride = 3;
    core::GameMgr::languageOverride = savedLanguage == 4 ? "FR" : "DE";
    GameRun run(dir);
    ASSERT_TRUE(run.RunUntilScene("Capter_3"));
    EXPECT_EQ(run.data().curChapterID, 3);
    ASSERT_TRUE(run.data().chapterDic.contains(3));
    EXPECT_EQ(save::PlayerDataMgr::GetGold(3), ChapterMap_DataBase::GetPropertyByID(3)->InitGold);
    EXPECT_GE(save::PlayerDataMgr::GetGold(1), 777);  // what it had, with its offline revenue
    EXPECT_EQ(LanguageMgr::GetLanguageType(), core::GameMgr::languageOverride);
    EXPECT_EQ(std::get<2>(run.data().GameSetting), savedLanguage);
    save::PlayerDataMgr::SaveData();
    save::SaveFileByThread::Flush();
    std::ifstream in(dir / "PlayerData.data", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    save::PlayerData onDisk;
    ASSERT_TRUE(engine::serial::Deserialize(bytes, onDisk).ok());
    EXPECT_EQ(onDisk.curChapterID, 3);
    EXPECT_EQ(std::get<2>(onDisk.GameSetting), savedLanguage);

    // Back to chapter 1, which the save holds: its gold is the one it had.
    core::GameMgr::chapterOverride = 1;
    run.Restart();
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    EXPECT_GE(save::PlayerDataMgr::GetGold(1), 777);
    EXPECT_LT(save::PlayerDataMgr::GetGold(1), ChapterMap_DataBase::GetPropertyByID(3)->InitGold);
    EXPECT_TRUE(run.data().chapterDic.contains(3));
}

// The shop button of chapter 2 shows a bag whether the black-market news is up (the animated icon) or not
// (the still one); regaining focus restarts the animation without bringing back what is hidden.
TEST(HomePage, TheShopButtonAlwaysShowsItsIcon) {
    testutil::TempDir dir;
    testutil::ChapterOverride enter(2);
    GameRun run(dir, {.pastOpening = 2});
    ASSERT_TRUE(run.RunUntilScene("Capter_2"));
    run.Run(1);
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->JewelShopIcon_obj && home->JewelShopSkeleton_obj);
    auto bagShown = [&] {
        engine::GameObject* shown =
            home->illicitMarketTips ? home->JewelShopSkeleton_obj : home->JewelShopIcon_obj;
        bool bag = false;  // the bags, with or without the sparkle beside them
        for (engine::Image* image : shown->GetComponentsInChildren<engine::Image>())
            bag = bag || image->Icon() == "shopping_bags";
        return shown->activeInHierarchy() && bag;
    };
    EXPECT_TRUE(home->illicitMarketTips) << "a new chapter-2 save has black-market news";
    EXPECT_TRUE(bagShown());
    home->JewelShop_Btn->Press();  // the news is read: the still icon again
    EXPECT_FALSE(home->illicitMarketTips);
    EXPECT_TRUE(bagShown());
    home->RefreshBtn();
    EXPECT_FALSE(home->JewelShopSkeleton_obj->activeSelf());
    EXPECT_TRUE(bagShown());

    // The gold divination pays its minutes of the campus's own income per minute.
    save::DivinationSave gold;
    gold.awardID = 3;
    gold.diviType = save::DivinationType::ZB_Gold;
    gold.buffProb = 4;
    gold.LastTime = core::TimeHelp::GetNowTime();
    run.data().dailyDivinationSave = gold;
    const save::BigInteger perMinute = save::PlayerDataMgr::CalculatingTuitionBenefits();
    EXPECT_NE(perMinute, 5000) << "the campus has an income of its own by now";
    const save::BigInteger before = save::PlayerDataMgr::GetGold(-1);
    home->BeginDailyDivinationAward();
    EXPECT_EQ(save::PlayerDataMgr::GetGold(-1) - before, core::Multiplication(perMinute, 4.0f));
}

// Language setting 0 follows the desktop's locale, read as LC_ALL, then LC_MESSAGES, then LANG.
TEST(StartUp, LanguageSettingZeroFollowsTheLocale) {
    testutil::TempDir dir;
    struct Env {
        const char* name;
        std::optional<std::string> old;
        explicit Env(const char* n) : name(n) {
            if (const char* v = std::getenv(n)) old = v;
        }
        ~Env() { old ? setenv(name, old->c_str(), 1) : unsetenv(name); }
    } all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    unsetenv("LC_ALL");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    GameRun run(dir);
    EXPECT_EQ(std::get<2>(run.data().GameSetting), 5);  // a new save takes the locale's language
    std::get<2>(run.data().GameSetting) = 0;
    save::PlayerDataMgr::SaveData();
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    run.Restart();
    EXPECT_EQ(std::get<2>(run.data().GameSetting), 0);
    EXPECT_EQ(LanguageMgr::GetLanguageType(), "TEN");
    unsetenv("LC_ALL");
    run.Restart();
    EXPECT_EQ(LanguageMgr::GetLanguageType(), "JP");
}

TEST(IdlePanel, OpensAfterTheIdleMinutesAndHoldsTheGameAtOnePercent) {
    testutil::TempDir dir;
    GameRun::Options options;
    options.attended = false;
    GameRun run(dir, options);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    const double limit = AppConst_Data::DataArray.MaxHangUpTime * 60.0;
    ASSERT_GT(limit, 10);
    // A touch shortly before the limit starts the count again.
    bool touch = true;
    core::GlobeFunction::AnyInputDown = [&] { return std::exchange(touch, false); };
    run.Run(limit - 5);
    touch = true;
    const double touchedAt = run.world().time();
    run.Run(limit - 1);
    EXPECT_FALSE(core::GlobeFunction::isOpenHangPanel);
    run.Run(3, [] { return core::GlobeFunction::isOpenHangPanel; });
    ASSERT_TRUE(core::GlobeFunction::isOpenHangPanel);
    EXPECT_NEAR(run.world().time() - touchedAt, limit, 4 * GameRun::kFrame);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.01);
    // Whatever sets the speed back, the open panel holds it down.
    engine::Time::SetTimeScale(1);
    run.Frame();
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.01);
    core::HangUpPanel* panel = core::HangUpPanel::Current();
    ASSERT_TRUE(panel);
    panel->Close();
    EXPECT_FALSE(core::GlobeFunction::isOpenHangPanel);
    run.Frame();
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(core::HangUpPanel::Current());
}

TEST(ClockAcrossRuns, ASaveRecordedAheadOfTheDeviceClockNeverYieldsANegativeSpan) {
    testutil::TempDir dir;
    core::DateTime ahead;
    {
        GameRun run(dir);
        ASSERT_TRUE(run.RunUntilScene("Capter_1"));
        // As if the device clock has since been set back a day.
        ahead = core::AddSeconds(core::TimeHelp::GetNowTime(), 86400);
        run.data().chapterDic[1].offlineRevenueSave.LastOfflineTime = ahead;
        save::PlayerDataMgr::SaveData();
    }
    GameRun run(dir);
    EXPECT_GE(core::TimeHelp::GetNowTime().ticks, ahead.ticks);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(10);
    const core::DateTime now = core::TimeHelp::GetNowTime();
    const core::TimeSpan away =
        core::Subtract(now, run.data().chapterDic[1].offlineRevenueSave.LastOfflineTime);
    EXPECT_GE(away.ticks, 0);
    EXPECT_GE(core::TimeHelp::GetNowTime().ticks, now.ticks);
}

}  // namespace

namespace {

TEST(SceneRoads, TheMapPiecesOpenForTheChaptersClassroomCount) {
    using save::RoomState;
    struct Case {
        int chapter;
        std::vector<std::pair<int, RoomState>> rooms;
        std::optional<int> count;
    } cases[] = {
        // Chapter 1 counts its records, less one.
        {1, {{1, RoomState::Open}, {2, RoomState::Open}, {3, RoomState::Locked}, {4, RoomState::Locked}}, 3},
        {2,
         {{1, RoomState::Open},
          {2, RoomState::Open},
          {3, RoomState::Open},
          {4, RoomState::Locked},
          {5, RoomState::WaitOpen}},
         3},
        // Chapter 4 takes the highest open index.
        {4, {{1, RoomState::Open}, {2, RoomState::Open}, {5, RoomState::Open}, {6, RoomState::Locked}}, 5},
        {4, {{1, RoomState::Locked}}, 0},
        {5, {{1, RoomState::Open}}, std::nullopt},
    };
    for (const Case& c : cases) {
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        auto& rooms = save::PlayerDataMgr::g_playerData->chapterDic[c.chapter].classRoomSaveDic;
        for (auto [index, state] : c.rooms) rooms.emplace(index, save::ClassRoomSave(index, state));
        save::PlayerDataMgr::g_playerData->curChapterID = c.chapter;
        EXPECT_EQ(core::GameMgr::MapPieceClassRoomCount(c.chapter), c.count) << c.chapter;
    }
    save::PlayerDataMgr::Reset();
}

}  // namespace
