// The analytics entry: its log line, the strings it raises, the events other parts send through it, and
// the online-minute counter.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "core/GameRun.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/scene/World.h"
#include "platform/AnalyticsHooks.h"
#include "platform/E_EventAnalysis.h"
#include "platform/PlatformRegistry.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"

namespace {

using platform::E_EventAnalysis;
using platform::SDKManager;
using Raised = std::tuple<std::string, std::string, std::string>;

// Checks analytics from SendEvent down to the three strings a listener hears, and the counter that
// adds up online minutes. Sending logs a line in either case, but strings are raised only once
// SDKManager::eventAnalytics exists, which MakeEvent arranges. The log capture lives as long as
// the fixture, so it also sees what SetUp causes, and tests that count lines clear it first. SetUp
// gives the save a current chapter for the parts that read or write it.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDKManager::ResetForTests();
        platform::WireAnalytics();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        // Indexing alone creates the record for chapter 1, so that curChapterID below names a
        // chapter that exists.
        save::PlayerDataMgr::g_playerData->chapterDic[1];
        save::PlayerDataMgr::g_playerData->curChapterID = 1;
    }
    void TearDown() override {
        // The listener from MakeEvent holds this fixture's address, so the manager is reset while
        // the fixture is still alive.
        SDKManager::ResetForTests();
        save::PlayerDataMgr::Reset();
    }
    // Makes the event without starting the advert service.
    void MakeEvent() {
        // Assigning the event directly skips SDKManager::Init and its advert log lines, which
        // would upset the tests that expect exactly one line per event.
        SDKManager::eventAnalytics = std::make_unique<platform::EventAnalytic>();
        SDKManager::eventAnalytics->AddListener(
            [this](const std::string& e, const std::string& k, const std::string& v) {
                raised.emplace_back(e, k, v);
            });
    }
    testutil::LogCapture log;
    std::vector<Raised> raised;
};

TEST_F(AnalyticsTest, LogsOneLineAndRaisesTheThreeStringsWithEmptyOnesNamed) {
    MakeEvent();
    // The log line and the raised strings differ for empty input: the line prints the key and
    // value as given, while listeners get EmptyKey and "EmptyValue  ". The two trailing spaces
    // belong to the value and are compared.
    struct Case {
        E_EventAnalysis event;
        std::string key, value, line;
        Raised expected;
    };
    const std::vector<Case> cases{
        {E_EventAnalysis::event_guide,
         "guide_num",
         "guide_1",
         "##LogCat开始广播事件:::事件=>event_guide，键=>guide_num，值=>guide_1",
         {"event_guide", "guide_num", "guide_1"}},
        {E_EventAnalysis::ad_offline_1,
         "",
         "",
         "##LogCat开始广播事件:::事件=>ad_offline_1，键=>，值=>",
         {"ad_offline_1", "EmptyKey", "EmptyValue  "}},
        {E_EventAnalysis::diamond__backpack,
         "backpack_num",
         "",
         "##LogCat开始广播事件:::事件=>diamond__backpack，键=>backpack_num，值=>",
         {"diamond__backpack", "backpack_num", "EmptyValue  "}},
    };
    for (const Case& c : cases) {
        // Log and list are both emptied for each case, so the sizes of 1 below count a single
        // event.
        log.Clear();
        raised.clear();
        SDKManager::SendEvent(c.event, c.key, c.value);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.HasInfo(c.line)) << c.line;
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0], c.expected);
    }
}

TEST_F(AnalyticsTest, BeforeTheStartOnlyTheLogLineRemains) {
    std::vector<std::string> heard;
    // OnEvent is set but eventAnalytics is not, so the event is logged and the hook stays silent.
    SDKManager::OnEvent = [&](std::string_view e, std::string_view, std::string_view) {
        heard.emplace_back(e);
    };
    SDKManager::SendEvent(E_EventAnalysis::device_Android, "", "");
    EXPECT_TRUE(log.HasInfo("##LogCat开始广播事件:::事件=>device_Android，键=>，值=>"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(AnalyticsTest, NamesAndValuesKeepTheirGapsAndSpelling) {
    EXPECT_EQ(int(E_EventAnalysis::ad_exchange_1), 8);
    EXPECT_EQ(int(E_EventAnalysis::device_Iphone), 74);
    EXPECT_EQ(int(E_EventAnalysis::diamond__backpack), 98);
    EXPECT_EQ(int(E_EventAnalysis::AD1), 108);
    EXPECT_EQ(int(E_EventAnalysis::Glory_1750), 129);
    int members = 0;
    // The walk covers values 0 to 139 and skips those without a name: 106 named members leave 34
    // gaps. Each name found must lead back to its own number, so 8 gives ad_exchange_1 and
    // ad_exchange_1 gives 8.
    for (int v = 0; v < 140; ++v) {
        const std::string_view name = platform::EventName(E_EventAnalysis(v));
        if (name.empty()) continue;
        ++members;
        EXPECT_EQ(platform::EventOfName(name), E_EventAnalysis(v)) << name;
    }
    EXPECT_EQ(members, 106);
    // The member is spelt with two underscores, and the lookup does not forgive the single one.
    EXPECT_FALSE(platform::EventOfName("diamond_backpack"));
}

TEST_F(AnalyticsTest, AnEventNamedByTextIsSentAsItsMemberAndAnUnknownNameGoesNowhere) {
    MakeEvent();
    SDKManager::SendEvent(std::string_view("OnlineGameTime_20"), "OnlineGameTime", "OnlineGameTime_20");
    // The unknown name leaves an error line and raises nothing, so the list still holds just the
    // first event.
    SDKManager::SendEvent(std::string_view("no_such_event"), "k", "v");
    EXPECT_EQ(raised, (std::vector<Raised>{{"OnlineGameTime_20", "OnlineGameTime", "OnlineGameTime_20"}}));
    EXPECT_TRUE(log.HasError("##SDKManager>>未知的统计事件:no_such_event"));
}

TEST_F(AnalyticsTest, TheSavesCountersReachTheEntryThroughItsHooks) {
    // The save's hooks are static. They are emptied before wiring so that what is heard comes from
    // WireSaveHooks, and emptied again at the end so that later tests do not send events by
    // changing the save.
    save::PlayerDataMgr::Hooks() = {};
    core::GlobeFunction::WireSaveHooks();
    MakeEvent();
    save::PlayerDataMgr::SetSchoolStar(150);
    EXPECT_EQ(raised, (std::vector<Raised>{{"other_glory", "glory_lv", "glory_1_100"}}));
    EXPECT_TRUE(log.HasInfo("##LogCat开始广播事件:::事件=>other_glory，键=>glory_lv，值=>glory_1_100"));
    save::PlayerDataMgr::Hooks() = {};
}

TEST_F(AnalyticsTest, TheVendorHooksChangeNothing) {
    EXPECT_EQ(platform::GoogleADSManager::IsRewardLoaded(), (std::pair<bool, int>{false, -1}));
    EXPECT_FALSE(platform::KochavaSDKManager::IsInit());
    platform::GoogleADSManager::LogProceedToWatch(platform::E_AdsNameEnum::ads_offline, 10);
    platform::FaceBookManager::LogActionEvent("AD_1", "GameName", "Quillmere");
    // This check has to come before DisposeRewardAD, the one advert call here that does log.
    EXPECT_TRUE(log.Lines().empty());
    platform::GoogleADSManager::DisposeRewardAD();
    EXPECT_TRUE(log.HasInfo("## GoogleAds => 释放GooGleAds激励对象!!!"));
    // The suffix is dropped, not applied: "1.5K" gives 1.5 and not 1500. Text without a leading
    // number gives 0.
    EXPECT_EQ(SDKManager::ParseStrToNum("1.5K"), 1.5);
    EXPECT_EQ(SDKManager::ParseStrToNum("none"), 0);
}

// A clock the test moves by hand.
class HandClock : public core::IClockSource {
public:
    // The device time stands still, so a minute counted below can come only from the monotonic
    // ticks.
    core::DateTime DeviceNow() override { return core::MakeDateTime(2026, 5, 1, 12); }
    std::int64_t MonotonicTicks() override { return ticks; }
    std::int64_t ticks = 0;
};

TEST_F(AnalyticsTest, TheOnlineCounterAddsOneMinuteAtMostAndWaitsForTheMinutesComponent) {
    HandClock clock;
    core::TimeHelp::ResetForTest();
    // TimeHelp is given the address of a local clock, which is why it is reset again before the
    // test returns.
    core::TimeHelp::Start(&clock);
    engine::World world;
    SDKManager* mgr = SDKManager::Instance();
    ASSERT_TRUE(mgr);
    auto& online = save::PlayerDataMgr::g_playerData->UserOnlineTime;
    const auto before = online;
    clock.ticks += 59 * core::kTicksPerSecond;
    world.Step(1.0 / 45);
    EXPECT_EQ(online, before);
    // 59 s plus 2 s makes 61 s, whose minutes component is 1, so one minute is added.
    clock.ticks += 2 * core::kTicksPerSecond;
    world.Step(1.0 / 45);
    EXPECT_EQ(online, before + 1);
    // A gap of two hours and thirty seconds: its minutes component is 0, so nothing yet.
    clock.ticks += 2 * core::kTicksPerHour + 30 * core::kTicksPerSecond;
    world.Step(1.0 / 45);
    EXPECT_EQ(online, before + 1);
    // The gap is now 2 h 1 min 10 s. Its minutes component is 1, so one minute is added and the
    // two hours are not. The second step at the same tick adds nothing, because counting starts
    // afresh after an addition.
    clock.ticks += 40 * core::kTicksPerSecond;
    world.Step(1.0 / 45);
    world.Step(1.0 / 45);
    EXPECT_EQ(online, before + 2);
    core::TimeHelp::ResetForTest();
}

}  // namespace

namespace {

// Uses the real start-up in place of the fixture's hand-made event, so the manager component has
// to be in the scene without the test asking for its instance.
TEST(AnalyticsRun, TheStartOfTheAdvertServiceBringsTheOnlineCounterToLife) {
    testutil::TempDir data;
    testutil::GameRun run(data);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    EXPECT_TRUE(platform::SDKManager::Initialised());
    EXPECT_TRUE(engine::FindObjectOfType<platform::SDKManager>());
    EXPECT_TRUE(run.log().HasInfo("## ZoAdSdkMgr==>广告请求成功且加载成功"));
}

}  // namespace
