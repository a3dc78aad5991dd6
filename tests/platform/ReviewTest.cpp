// The review prompt and the device plug-in: the language check, the two answers, and the saved answer
// across a restart of the game.
#include <gtest/gtest.h>

#include <functional>

#include <atomic>
#include <chrono>
#include <thread>

#include "LogCapture.h"
#include "TempDir.h"
#include "core/GameRun.h"
#include "core/MainThreadUtil.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/LocalHostCall.h"
#include "platform/MyLibraryMgr.h"
#include "platform/PlatformRegistry.h"
#include "platform/ReviewPanel.h"
#include "platform/ServiceStubs.h"
#include "ui/PanelFixture.h"

namespace {

using platform::LocalHostCall;
using platform::MyLibraryMgr;

TEST(DevicePlugin, OnlyHindiInAnyCaseCountsAsTheIndianLanguage) {
    engine::World world;
    const std::pair<const char*, bool> cases[] = {{"hi", true},   {"HI", true},     {"Hi", true},
                                                  {"hin", false}, {"hindi", false}, {"en", false},
                                                  {"", false}};
    for (auto [name, india] : cases) {
        // The host is configured before Init on every round, because the singleton plug-in is
        // reused and each expected answer belongs to the language just set. The "hin" and "hindi"
        // rows rule out a prefix match: only the two letters alone count, in either case.
        LocalHostCall::Configure({true, std::string(name)});
        MyLibraryMgr* plugin = MyLibraryMgr::Instance();
        plugin->Init();
        EXPECT_EQ(plugin->IsIndiaLanguage(), india) << name;
    }
    // A missing plug-in is logged; the check answers false and the review page does nothing.
    testutil::LogCapture log;
    // The language stays "hi" on purpose. With the plug-in present that would answer true, so the
    // false below can only come from the plug-in being absent.
    LocalHostCall::Configure({false, std::string("hi")});
    MyLibraryMgr::Instance()->Init();
    EXPECT_FALSE(MyLibraryMgr::Instance()->jo);
    EXPECT_FALSE(MyLibraryMgr::Instance()->IsIndiaLanguage());
    MyLibraryMgr::Instance()->ShowRevie();
    EXPECT_FALSE(log.HasInfo("OpenInSideGooglePlay"));
    EXPECT_FALSE(log.Errors().empty());
    // The host configuration is static and outlives this test, so it goes back to its default for
    // whichever test runs next.
    LocalHostCall::Configure({});
}

TEST(DevicePlugin, TheInterstitialStubLogsAndNeverCallsBack) {
    engine::World world;
    testutil::LogCapture log;
    bool called = false;
    platform::GoogleInterstitialADManager::Instance()->Show([&](bool) { called = true; });
    EXPECT_TRUE(log.HasInfo("##GoogleInterStitialAD===>开始展示插页广告"));
    // Exactly one line means the stub logs its start message and nothing else, neither an error
    // nor a second notice.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(called);
}

class ReviewPanelTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        platform::RegisterComponents();
        // The plug-in is present but the language is not Hindi, so the tests built on this fixture
        // run with IsIndiaLanguage answering false.
        LocalHostCall::Configure({true, std::string("en")});
        MyLibraryMgr::Instance()->Init();
    }
    void TearDown() override {
        LocalHostCall::Configure({});
        PanelFixture::TearDown();
    }
};

TEST_F(ReviewPanelTest, AcceptingOpensTheReviewPageAndRemembersItRefusingOnlyCloses) {
    testutil::LogCapture log;
    auto* panel = ui::UIMgr::OpenUIAndReturnThis<platform::ReviewPanel>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->Confirm_Btn && panel->Refuse_Btn && panel->Desc_Text);
    EXPECT_FALSE(panel->Desc_Text->text().empty());
    // Refusing comes before accepting because the log and the save are shared by both halves. Once
    // the page has been opened and IsReview set, the three negative checks below could no longer
    // hold.
    panel->Refuse_Btn->onClick.Invoke();
    Frames(20);
    EXPECT_FALSE(ui::UIMgr::IsShowing<platform::ReviewPanel>());
    EXPECT_FALSE(save::PlayerDataMgr::g_playerData->reviewSaveData.IsReview);
    EXPECT_FALSE(log.HasInfo("OpenInSideGooglePlay"));

    // The panel is opened again and its pointer replaced, so nothing here depends on the first one
    // surviving its close.
    panel = ui::UIMgr::OpenUIAndReturnThis<platform::ReviewPanel>();
    panel->Confirm_Btn->onClick.Invoke();
    Frames(20);
    EXPECT_FALSE(ui::UIMgr::IsShowing<platform::ReviewPanel>());
    EXPECT_TRUE(save::PlayerDataMgr::g_playerData->reviewSaveData.IsReview);
    EXPECT_TRUE(log.HasInfo("OpenInSideGooglePlay"));
}

TEST(ReviewRecord, TheAnswerAndTheCountersOutliveARestartAndNothingOpensThePrompt) {
    testutil::TempDir data;
    testutil::GameRun run(data);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(5);
    // No flow of the game offers the prompt.
    EXPECT_FALSE(ui::UIMgr::IsShowing<platform::ReviewPanel>());
    run.data().reviewSaveData.IsReview = true;
    // The plain auto makes this a copy, so the restart cannot change the figure it is later
    // compared with. The count may go on growing after the restart, hence the check for at least
    // this much rather than for equality.
    const auto played = run.data().reviewSaveData.PlayTime;
    EXPECT_GE(played, 4);
    // The flag was set by hand in memory, so it is saved explicitly before the restart reads the
    // data back.
    save::PlayerDataMgr::SaveData();
    run.Restart();
    EXPECT_TRUE(run.data().reviewSaveData.IsReview);
    EXPECT_GE(run.data().reviewSaveData.PlayTime, played);
}

}  // namespace

namespace {

// The network checker that nothing starts: its ping loop turns every answer into a connection state.
TEST(NetworkChecker, ThePingLoopFollowsEachAnswerAndTurnsErrorsIntoNotConnected) {
    engine::World world;
    testutil::LogCapture log;
    // Atomic because the ping reads it on a worker thread while the test thread changes it.
    std::atomic<int> answer{1};  // 1 answers, 0 refuses, -1 fails with an error
    platform::CNetStatusLister::Ping = [&](const std::string&, std::string& error) {
        if (answer < 0) error = "unreachable host";
        return answer > 0;
    };
    platform::CNetStatusLister* net = platform::CNetStatusLister::Instance();
    net->Init(0.5f);
    // Each ping runs on a worker: the loop steps until the answer has come, however slow the machine, and
    // gives up only after a long wall-clock wait.
    auto until = [&](const std::function<bool()>& answered) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!answered() && std::chrono::steady_clock::now() < giveUp) {
            world.Step(1.0 / 45);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more after the loop, so an answer that arrives just as the
        // time runs out still counts.
        return answered();
    };
    // No frame has been stepped yet: the checker must begin as not connected and change only when
    // an answer arrives.
    EXPECT_FALSE(net->IsNetConnection());
    EXPECT_TRUE(until([&] { return net->IsNetConnection(); }));
    answer = -1;
    // The error line and the lost connection are awaited separately, so the test does not depend
    // on which of them shows first.
    EXPECT_TRUE(until([&] { return log.HasError("网络检测出错:unreachable host"); }));
    EXPECT_TRUE(until([&] { return !net->IsNetConnection(); }));
    answer = 1;
    EXPECT_TRUE(until([&] { return net->IsNetConnection(); }));
    // The hook is static but its lambda refers to the local answer. It is cleared here, and the
    // wait below lets running jobs end before that variable goes out of scope.
    platform::CNetStatusLister::Ping = nullptr;
    world.Step(1.0 / 45);
    while (core::MainThreadUtil::RunningJobs() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace
