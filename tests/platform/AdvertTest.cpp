// Rewarded adverts: the entry that grants at once, and the reward-video service behind it on the local
// advert SDK, through every answer it can give.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "LogCapture.h"
#include "core/MainThreadUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/LocalAdSdk.h"
#include "platform/PlayAdMgr.h"
#include "platform/SDKManager.h"
#include "platform/ZoAdSdkMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/UICommonPopup.h"

namespace {

using platform::E_AdsNameEnum;
using platform::LocalAdSdk;
using platform::PlayAdMgr;
using platform::SDKManager;
using platform::ZoAdSdkMgr;

// Drives the rewarded-advert chain from a show request to its outcome, on a local SDK whose
// answers are chosen by mode. A test picks the mode with UseSdk, starts the service with
// SDKManager::Init, then steps the world so that the load answer can arrive before a show is asked
// for. Outcomes come back through the actions stored in PlayAdMgr and end up in the two counters.
// The mode must be set before Init, because the bridge object is made, or fails to be made, there.
class AdvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDKManager::ResetForTests();
        ui::UICommonPopup::ResetForTests();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The SDK settings are static, so they go back to their defaults here; a mode such as
        // LoadError would otherwise carry over into the next test.
        SDKManager::ResetForTests();
        LocalAdSdk::Configure({});
        world.reset();
    }
    void UseSdk(LocalAdSdk::Mode mode, bool worker = false, int delayMs = 0) {
        // Starting from a fresh Settings means that a field not set here has its default, whatever
        // an earlier call configured.
        LocalAdSdk::Settings s;
        s.mode = mode;
        s.answerOnWorker = worker;
        s.answerDelayMs = delayMs;
        LocalAdSdk::Configure(s);
    }
    void Frames(int n) {
        // Game time moves by 1/45 s a step with no real waiting: 3 frames are about 0.07 s, 100
        // frames about 2.2 s.
        for (int i = 0; i < n; ++i) world->Step(1.0 / 45);
    }
    // Steps frames (in real time too, for answers from worker threads) until `done` or a time-out.
    bool FramesUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Game time runs on its own scale here: a pass adds 1/45 s to it, however long the
            // real sleep lasts. The condition is tested after the step, so even one that already
            // holds costs a frame.
            world->Step(1.0 / 45);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // A show request whose outcome goes to the advert entry's stored actions, as the entry's handler does.
    void ShowThroughEntry() {
        // The stored actions are looked up when the answer arrives, not when the show is
        // requested, so a test may set them at any point before the frame that delivers it.
        SDKManager::Instance()->ShowRewardAD([](bool ok) { PlayAdMgr::Instance()->OnShowAd(ok); },
                                             E_AdsNameEnum::ads_offline);
    }
    void CountOutcomes() {
        PlayAdMgr::Instance()->SucceAction = [this] { ++granted; };
        PlayAdMgr::Instance()->FailAction = [this] { ++failed; };
    }
    std::unique_ptr<engine::World> world;
    int granted = 0, failed = 0;
};

TEST_F(AdvertTest, PlayAdGrantsAtOnceForEveryPlacementAndNeverFails) {
    for (int p = 0; p <= 19; ++p) {
        int success = 0, fail = 0;
        // Both counters are local to the pass, so a placement that granted twice or not at all is
        // reported under its own number.
        PlayAdMgr::Instance()->PlayAd([&] { ++success; }, [&] { ++fail; }, E_AdsNameEnum(p));
        EXPECT_EQ(success, 1) << p;
        EXPECT_EQ(fail, 0) << p;
    }
    // The latest request's actions are the ones kept.
    int first = 0, second = 0;
    PlayAdMgr::Instance()->PlayAd([&] { ++first; }, nullptr, E_AdsNameEnum::unknow);
    PlayAdMgr::Instance()->PlayAd([&] { ++second; }, nullptr, E_AdsNameEnum::ads_wish);
    // Calling the stored action by hand shows whose it is: second goes from 1 to 2 while first
    // stays at 1. FailAction is empty because the second request passed nullptr.
    PlayAdMgr::Instance()->SucceAction();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(PlayAdMgr::Instance()->FailAction);
}

TEST_F(AdvertTest, AnOutcomeWithoutItsActionIsLoggedOnly) {
    testutil::LogCapture log;
    // Calling an empty std::function throws std::bad_function_call, so OnShowAd has to test for
    // the action first. One call for each outcome gives the two error lines.
    PlayAdMgr::Instance()->SucceAction = nullptr;
    PlayAdMgr::Instance()->FailAction = nullptr;
    PlayAdMgr::Instance()->OnShowAd(true);
    PlayAdMgr::Instance()->OnShowAd(false);
    EXPECT_EQ(log.ErrorsWith("广告事件获取失败"), 2);
}

TEST_F(AdvertTest, EachAnswerOfTheServiceGrantsOrShowsItsMessage) {
    // In a case, popupRow is the row of language table 74 whose text must be shown, with 0 for no
    // popup at all. Where granted and failed are both 0, neither stored action may run: a load
    // problem is told to the player by popup only, and a skipped video ends silently.
    struct Case {
        const char* name;
        LocalAdSdk::Mode mode;
        int granted, failed, popupRow;
        const char* logLine;
    };
    const Case cases[] = {
        {"ok", LocalAdSdk::Mode::Ok, 1, 0, 0, "## ZoAdSdkMgr==>onAdReward"},
        {"no fill", LocalAdSdk::Mode::NoFill, 0, 0, 1, "## ZoAdSdkMgr==>广告请求成功，但是没有填充"},
        {"load error", LocalAdSdk::Mode::LoadError, 0, 0, 1,
         "## ZoAdSdkMgr==>广告请求失败;errorCode:2;externalErrorCode:E_NET_TIMEOUT;errorMsg:request timed "
         "out"},
        {"playback error", LocalAdSdk::Mode::PlaybackError, 0, 1, 2, "## ZoAdSdkMgr==>onAdError"},
        {"closed before the reward", LocalAdSdk::Mode::Skip, 0, 0, 0, "## ZoAdSdkMgr==>onAdVideoSkipped"},
        {"start refused", LocalAdSdk::Mode::InitFail, 0, 0, 1,
         "## ZoAdSdkMgr==>SDK未初始化！尝试再次初始化..."},
        {"no bridge object", LocalAdSdk::Mode::NoInstance, 0, 0, 1,
         "## ZoAdSdkMgr==>广告未加载！尝试再次加载..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run inside one test, so SetUp does not come between them and its resets are
        // repeated by hand. The log capture is made before Init, so a line written at start-up
        // counts as well as one written by the request.
        SDKManager::ResetForTests();
        ui::UICommonPopup::ResetForTests();
        granted = failed = 0;
        testutil::LogCapture log;
        UseSdk(c.mode);
        SDKManager::Init();
        // These frames let the load answer in; the three after the request do the same for the
        // show.
        Frames(3);
        CountOutcomes();
        ShowThroughEntry();
        Frames(3);
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(failed, c.failed);
        if (c.popupRow)
            EXPECT_EQ(ui::UICommonPopup::LastShown(), ::LanguageMgr::GetTranstion(74, c.popupRow));
        else
            EXPECT_EQ(ui::UICommonPopup::ShownCount(), 0);
        EXPECT_TRUE(log.HasInfo(c.logLine));
    }
}

TEST_F(AdvertTest, APlaybackErrorLeavesNoVideoForTheNextRequest) {
    UseSdk(LocalAdSdk::Mode::PlaybackError);
    SDKManager::Init();
    Frames(3);
    CountOutcomes();
    ShowThroughEntry();
    Frames(3);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(ZoAdSdkMgr::Instance()->hasLoad);
    // Capturing starts after the first request, so the line found belongs to the second. No frame
    // is stepped before the check: the refusal is logged within the request itself.
    testutil::LogCapture log;
    ShowThroughEntry();
    EXPECT_TRUE(log.HasInfo("## ZoAdSdkMgr==>广告未加载！尝试再次加载..."));
}

TEST_F(AdvertTest, AClosedVideoIsReplacedTwoSecondsOfGameTimeLater) {
    UseSdk(LocalAdSdk::Mode::Ok);
    SDKManager::Init();
    Frames(3);
    LocalAdSdk* sdk = ZoAdSdkMgr::Instance()->zoSdkMgr.get();
    ASSERT_TRUE(sdk);
    CountOutcomes();
    ShowThroughEntry();
    Frames(3);
    EXPECT_EQ(granted, 1);
    // Within the two seconds the old video still counts as loaded: another request shows again.
    EXPECT_TRUE(ZoAdSdkMgr::Instance()->hasLoad);
    ShowThroughEntry();
    Frames(3);
    EXPECT_EQ(sdk->showCount(), 2);
    // At 45 frames a second the two-second wait is 90 frames, so 100 frames carry the game past
    // the reload.
    Frames(100);
    EXPECT_TRUE(ZoAdSdkMgr::Instance()->hasLoad);  // the reload was answered at once
    EXPECT_EQ(granted, 2);
}

TEST_F(AdvertTest, AFailingBridgeClassIsLoggedAndTheGameGoesOn) {
    testutil::LogCapture log;
    UseSdk(LocalAdSdk::Mode::Absent);
    // With no bridge object the start must still return normally, leaving zoSdkMgr empty. The
    // later request then shows row 1 of table 74 at once, without a frame being stepped.
    EXPECT_NO_THROW(SDKManager::Init());
    EXPECT_FALSE(ZoAdSdkMgr::Instance()->zoSdkMgr);
    EXPECT_FALSE(log.Errors().empty());
    ShowThroughEntry();
    EXPECT_EQ(ui::UICommonPopup::LastShown(), ::LanguageMgr::GetTranstion(74, 1));
}

// Answers from the SDK's own threads: two taps during one advert grant once, on the main thread.
TEST_F(AdvertTest, WorkerAnswersGrantOnceOnTheMainThreadForTwoTaps) {
    engine::log::SetConsole(false);
    UseSdk(LocalAdSdk::Mode::Ok, true, 20);
    SDKManager::Init();
    ASSERT_TRUE(FramesUntil([] { return ZoAdSdkMgr::Instance()->hasLoad.load(); }));
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id grantedOn;
    // The action notes the thread it runs on; the answer starts on a worker, so equality with main
    // proves that it was handed over.
    PlayAdMgr::Instance()->SucceAction = [&] {
        ++granted;
        grantedOn = std::this_thread::get_id();
    };
    ShowThroughEntry();
    // No frame is stepped between the taps, so the second falls while the first advert is still
    // unanswered. It must neither start another show nor add a grant.
    ShowThroughEntry();
    ASSERT_TRUE(FramesUntil([&] { return granted > 0; }));
    Frames(120);  // the close and the reload
    // Joining the workers and then stepping three more frames gives a late second grant its chance
    // to appear before the counts are checked.
    ZoAdSdkMgr::Instance()->zoSdkMgr->Join();
    Frames(3);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(grantedOn, main);
    EXPECT_EQ(ZoAdSdkMgr::Instance()->zoSdkMgr->showCount(), 1);
}

// A panel that closed while its advert played: the late answer finds it gone and touches nothing.
class OfferPanel : public engine::Component {
public:
    int granted = 0;
};

TEST_F(AdvertTest, AnAnswerAfterThePanelClosedDoesNotTouchIt) {
    engine::log::SetConsole(false);
    UseSdk(LocalAdSdk::Mode::Ok, true, 30);
    SDKManager::Init();
    ASSERT_TRUE(FramesUntil([] { return ZoAdSdkMgr::Instance()->hasLoad.load(); }));
    engine::GameObject* object = engine::GameObject::Create("OfferPanel");
    OfferPanel* panel = object->AddComponent<OfferPanel>();
    int reached = 0;
    // reached counts the answer's arrival, while the engine reference tests false once the panel
    // is destroyed. A raw pointer could not tell the difference and would be used after the
    // panel's end.
    PlayAdMgr::Instance()->SucceAction = [&reached, self = engine::Ref<OfferPanel>(panel)] {
        ++reached;
        if (self) ++self->granted;
    };
    ShowThroughEntry();
    // The worker's answer is set 30 ms away, so the panel goes while the advert is still playing.
    engine::Destroy(object);
    Frames(1);
    ASSERT_TRUE(FramesUntil([&] { return reached > 0; }));
    EXPECT_EQ(reached, 1);
    // The stored action holds the address of the local reached, so the workers are finished before
    // that variable goes out of scope.
    ZoAdSdkMgr::Instance()->zoSdkMgr->Join();
}

}  // namespace
