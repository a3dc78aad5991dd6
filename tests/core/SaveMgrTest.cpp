// The save manager: the timed saves in game time, saving on focus loss, and what a chapter scene starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameRun.h"
#include "core/SaveMgr.h"
#include "engine/app/App.h"
#include "platform/PlatformRegistry.h"
#include "tables/TableFamilies.h"

namespace {

using save::GuideStep;
using testutil::GameRun;

// The game-time moments at which each log line appeared.
std::vector<double> TimesOf(GameRun& run, double seconds, const std::string& text) {
    std::vector<double> times;
    size_t seen = run.log().lines.size();
    run.Run(seconds, [&] {
        for (; seen < run.log().lines.size(); ++seen)
            if (run.log().lines[seen].text.starts_with(text)) times.push_back(run.world().time());
        return false;
    });
    return times;
}

int CountStarting(GameRun& run, const std::string& text) {
    return int(std::count_if(run.log().lines.begin(), run.log().lines.end(),
                             [&](auto& l) { return l.text.starts_with(text); }));
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    // The manager starts in the first frame, so each run is one frame late at most.
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 2 * GameRun::kFrame) << i;
}

GameRun::Options TutorialDone() {
    GameRun::Options o;
    o.afterStartUp = [] {
        save::PlayerDataMgr::g_playerData->NoviceGuide.GuideProgres = GuideStep::Guide_Null;
    };
    return o;
}

TEST(SaveMgr, MainAndBackupSavesRunOnTheirTimersWhereSavingIsAllowed) {
    testutil::TempDir dir;
    GameRun run(dir, TutorialDone());
    // Both timers run in one pass of the frames; each line is stamped with the time it appeared.
    std::vector<double> main, backup;
    size_t seen = run.log().lines.size();
    run.Run(700, [&] {
        for (; seen < run.log().lines.size(); ++seen) {
            const std::string& text = run.log().lines[seen].text;
            if (text.starts_with("main save at")) main.push_back(run.world().time());
            if (text.starts_with("backup save at")) backup.push_back(run.world().time());
        }
        return false;
    });
    ExpectNear(main, {60, 360, 660});
    ExpectNear(backup, {60, 365, 670});
    save::SaveFileByThread::Flush();
    EXPECT_TRUE(std::filesystem::exists(dir / "PlayerBackUpData.data"));
}

TEST(SaveMgr, NoTimedSaveBeforeTheChapterSceneHasLoaded) {
    testutil::TempDir dir;
    // A login that never answers holds the loading screen while the save timers come round; sped up, the
    // first of them falls within a few frames.
    GameRun::Options options = TutorialDone();
    options.login = platform::LocalGameCenter::LoginMode::Silent;
    GameRun run(dir, options);
    run.world().SetTimeScale(200);
    bool heldWhileLoading = false, savedWhileLoading = false;
    size_t seen = run.log().lines.size();
    run.Run(2000);
    for (; seen < run.log().lines.size(); ++seen) {
        const std::string& text = run.log().lines[seen].text;
        ASSERT_FALSE(text.starts_with("chapter scene Capter_1 loaded")) << "the silent login let the chapter load";
        heldWhileLoading |= text.starts_with("main save held back") && text.ends_with("has not loaded");
        savedWhileLoading |= text.starts_with("main save at") || text.starts_with("backup save at");
    }
    EXPECT_TRUE(heldWhileLoading) << "no timer came round during the loading: the run shows nothing";
    EXPECT_FALSE(savedWhileLoading);
}

TEST(SaveMgr, NoTimedSaveWhileTheChapterOneOpeningRuns) {
    testutil::TempDir dir;
    GameRun run(dir);  // a new save: chapter 1 at step 0
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    const auto held = TimesOf(run, 400, "main save held back");
    EXPECT_EQ(held.size(), 2u);
    EXPECT_EQ(CountStarting(run, "main save at"), 0);
    EXPECT_EQ(CountStarting(run, "backup save at"), 0);
    run.world().SendAppEvent(engine::AppEvent::FocusLost);
    EXPECT_EQ(CountStarting(run, "main save at"), 0);
}

TEST(SaveMgr, SavingAllowedByChapterAndOpening) {
    struct Case {
        int chapter;
        GuideStep step;
        bool chapter2Flag;
        bool allowed;
    } cases[] = {
        {1, GuideStep(5), false, false},
        {1, GuideStep(6), false, true},
        {2, GuideStep(7), false, false},
        {2, GuideStep(7), true, true},
        // The opening will not run again with the tutorial over: the chapter must still save.
        {2, GuideStep::Guide_Null, false, true},
        {3, GuideStep(7), false, true},
        {4, GuideStep(0), false, true},
    };
    for (const Case& c : cases) {
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        save::PlayerData& data = *save::PlayerDataMgr::g_playerData;
        data.curChapterID = c.chapter;
        data.chapterDic[c.chapter];
        data.NoviceGuide.GuideProgres = c.step;
        data.NoviceGuide.Chaper2_BeginGame = c.chapter2Flag;
        EXPECT_EQ(core::SaveMgr::CanSaveGameData(), c.allowed) << c.chapter << " step " << int(c.step);
    }
    save::PlayerDataMgr::Reset();
    EXPECT_TRUE(core::SaveMgr::CanSaveGameData());  // no save loaded: nothing holds it back
}

TEST(SaveMgr, LosingFocusSavesOnceEvenWhenThePauseFollows) {
    testutil::TempDir dir;
    GameRun run(dir, TutorialDone());
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.log().Clear();
    run.world().SendAppEvent(engine::AppEvent::FocusLost);
    run.world().SendAppEvent(engine::AppEvent::Pause);
    EXPECT_EQ(CountStarting(run, "main save at"), 1);
    // A platform that only pauses counts the pause as the loss.
    run.world().SendAppEvent(engine::AppEvent::Resume);
    run.log().Clear();
    run.world().SendAppEvent(engine::AppEvent::Pause);
    EXPECT_EQ(CountStarting(run, "main save at"), 1);
}

}  // namespace

namespace {

// A chapter-3 save (saving always allowed) in a bare world, outside any chapter scene until told.
class SaveMgrUnit : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Open((dir.path() / "prefs.txt").string());
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        save::PlayerDataMgr::g_playerData->curChapterID = 3;
        save::PlayerDataMgr::g_playerData->NoviceGuide.GuideProgres = GuideStep::Guide_Null;
        AppConst_Data::DataArray.OfflineTime = 300;
        core::GlobeFunction::IsOpenOfflineUI = false;
        platform::WireAnalytics();
        mgr = core::SaveMgr::Instance();
        mgr->m_isLoadingScene = false;
    }
    void TearDown() override {
        save::PlayerDataMgr::Reset();
        platform::SDKManager::ResetForTests();
        platform::SDKManager::OnEvent = nullptr;
    }
    void AwayFor(int seconds) {
        save::PlayerDataMgr::g_playerData->chapterDic[3].offlineRevenueSave.LastOfflineTime =
            core::AddSeconds(core::TimeHelp::GetNowTime(), -seconds);
    }

    testutil::TempDir dir;
    testutil::LogCapture log;
    engine::World world;
    core::SaveMgr* mgr = nullptr;
};

TEST_F(SaveMgrUnit, TheOfflinePanelIsAskedForOnceTheTuningsTimeAwayHasPassed) {
    AwayFor(299);
    mgr->HandleFocus(true);
    EXPECT_FALSE(mgr->IsInvoking("OpenOfflineUI"));
    AwayFor(300);
    mgr->HandleFocus(true);
    EXPECT_TRUE(mgr->IsInvoking("OpenOfflineUI"));
    EXPECT_TRUE(core::GlobeFunction::IsOpenOfflineUI);
    // A second return within the 0.2 s makes no second request.
    mgr->CancelInvoke("OpenOfflineUI");
    mgr->HandleFocus(true);
    EXPECT_FALSE(mgr->IsInvoking("OpenOfflineUI"));
}

TEST_F(SaveMgrUnit, OnlineTimeReportsEachThresholdOnceInOrder) {
    platform::SDKManager::Init();
    std::vector<std::string> events;
    platform::SDKManager::OnEvent = [&](std::string_view name, std::string_view key, std::string_view value) {
        if (key == "OnlineGameTime") events.push_back(std::string(value));
    };
    save::PlayerData& data = *save::PlayerDataMgr::g_playerData;
    data.UserOnlineTime = 25;
    mgr->OnlineGameTimeRend();
    EXPECT_EQ(events,
              (std::vector<std::string>{"OnlineGameTime_5", "OnlineGameTime_10", "OnlineGameTime_20"}));
    data.UserOnlineTime = 61;
    mgr->OnlineGameTimeRend();
    mgr->OnlineGameTimeRend();
    EXPECT_EQ(events.size(), 7u);
    EXPECT_EQ(events.back(), "OnlineGameTime_60");
    EXPECT_TRUE(data.OnlineGameTime_60min);
}

}  // namespace
