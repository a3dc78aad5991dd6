// The touch adverts: the entry test's limits, the offer countdown and its hold, a restart's stale offers, a
// boost resumed after a restart, and the offer panel's fixed rewards and single payment.
#include <gtest/gtest.h>

#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "progression/EventsRegistry.h"
#include "progression/ProgressionClock.h"
#include "progression/TouchAdMgr.h"
#include "progression/TouchAdPanel.h"
#include "save/ShippedTables.h"
#include "tables/APPConst.h"
#include "tables/GameLink.h"
#include "tables/TableFamilies.h"
#include "ui/PanelFixture.h"

namespace {

using progression::TouchAdMgr;
using progression::TouchAdPanel;
using progression::TouchAdPanelData;
using save::PlayerDataMgr;
using save::TouchAdState;
using save::TouchAdType;

// Checks the touch advert manager and its panel against the per-kind records in the save, which go
// from Over to Start, on to inProgress for a boost, and back to Over. Two times are at work:
// offers count down by the seconds passed to Tick, while cooldowns compare OverTime with the test
// clock, so a test moves each one separately. The condition hook accepts every kind, which leaves
// the cooldown and the offer limit to decide. ChangeScene followed by Init acts out a restart.
class TouchAd : public PanelFixture {
protected:
    static void SetUpTestSuite() { save::test::LoadShippedTables(); }
    void SetUp() override {
        PanelFixture::SetUp();
        progression::RegisterEventComponents();
        savedLink = tables::Link();
        PlayerDataMgr::LinkTables();  // "-1" in the table lookups: the save's chapter
        core::TimeHelp::ResetForTest();
        // TimeHelp is given the address of a member, so TearDown has to reset it before the
        // fixture is destroyed.
        core::TimeHelp::Start(&clock);
        PlayerDataMgr::g_playerData->curChapterID = 1;
        TouchAdMgr::conditionHook = [](TouchAdType) { return true; };
        mgr = TouchAdMgr::Instance();
        mgr->ChangeScene();
        mgr->Init();
    }
    void TearDown() override {
        // The hook is static and would otherwise stay in force for later tests.
        TouchAdMgr::conditionHook = nullptr;
        core::TimeHelp::ResetForTest();
        tables::Link() = savedLink;
        PanelFixture::TearDown();
    }
    // A reference into the save, looked up for the current chapter. One that is kept goes on
    // pointing at the chapter it was taken from.
    save::TouchAdSave& rec(TouchAdType t) { return (*PlayerDataMgr::GetAllTouchAdSaveList(-1))[t]; }
    // Read from chapter 1's rows, with the kind's integer value as the index.
    static float keep(TouchAdType t) {
        return TouchAd_DataBase::GetPropertyByIndex(int(t), 1)->EventKeepTime;
    }
    static float cd(TouchAdType t) { return TouchAd_DataBase::GetPropertyByIndex(int(t), 1)->TouchEventCD; }
    // Ends a kind long enough ago for its cooldown to have passed.
    void cooled(TouchAdType t) {
        rec(t).touchAdState = TouchAdState::Over;
        // Moves the end back instead of the clock forward, so the other kinds' cooldowns stay as
        // they are. The cooldown must be exceeded, not just reached; 2 seconds more does that.
        rec(t).OverTime = core::AddSeconds(core::TimeHelp::GetNowTime(), -(cd(t) + 2));
    }
    // A fixed starting moment, so results do not depend on the machine's clock. The LL suffix
    // keeps the multiplication in 64 bits.
    TestClock clock{core::DateTime{core::kUnixEpochTicks + 1'800'000'000LL * core::kTicksPerSecond}};
    TouchAdMgr* mgr = nullptr;
    tables::GameLink savedLink;
};

TEST_F(TouchAd, EntryTestHoldsAtFourOffersAndUntilTheCooldownHasPassed) {
    const TouchAdType kinds[] = {TouchAdType::T_UpSpeed, TouchAdType::T_AddStudent, TouchAdType::T_ShopReward,
                                 TouchAdType::T_recruitStuden};
    for (TouchAdType t : kinds) rec(t).touchAdState = TouchAdState::Start;
    cooled(TouchAdType::T_SchoolCelebration);
    // Its cooldown has passed and its condition holds, so the four running offers are the sole
    // reason for the refusal.
    EXPECT_FALSE(mgr->EventPrecond(rec(TouchAdType::T_SchoolCelebration))) << "a fifth offer";
    rec(TouchAdType::T_recruitStuden).touchAdState = TouchAdState::Over;
    EXPECT_TRUE(mgr->EventPrecond(rec(TouchAdType::T_SchoolCelebration))) << "the fourth offer";
    // EventPrecond is more than a query: when it succeeds it also starts the offer.
    EXPECT_EQ(rec(TouchAdType::T_SchoolCelebration).touchAdState, TouchAdState::Start);

    // The cooldown is whole seconds since the end, and must exceed the table's time.
    rec(TouchAdType::T_SchoolCelebration).touchAdState = TouchAdState::Over;
    // The celebration has just been ended, so three offers are left and the limit does not get in
    // the way of the cooldown checks.
    const TouchAdType t = TouchAdType::T_recruitStuden;
    // Exactly the cooldown is refused; one second more, below, is accepted.
    rec(t).OverTime = core::AddSeconds(core::TimeHelp::GetNowTime(), -cd(t));
    EXPECT_FALSE(mgr->EventPrecond(rec(t)));
    rec(t).OverTime = core::AddSeconds(core::TimeHelp::GetNowTime(), -(cd(t) + 1));
    EXPECT_TRUE(mgr->EventPrecond(rec(t)));
    EXPECT_FALSE(mgr->EventPrecond(rec(t))) << "only a kind that has ended can start";
}

TEST_F(TouchAd, OfferCountsDownOnlyWhileItsPanelIsClosed) {
    const TouchAdType t = TouchAdType::T_ShopReward;
    cooled(t);
    mgr->StartEvent(t);
    ASSERT_EQ(rec(t).touchAdState, TouchAdState::Start);
    // Leaves one second of the offer, so the 1000 seconds that follow would end it if the hold did
    // not work.
    mgr->Tick(keep(t) - 1);
    mgr->PauseEvent(t, true);
    mgr->Tick(1000);
    EXPECT_EQ(rec(t).touchAdState, TouchAdState::Start) << "held while the panel shows";
    mgr->PauseEvent(t, false);
    // Moves the clock away from the moment the offer started, so the OverTime check can tell the
    // expiry from the start. It does not shorten the countdown, which runs on Tick.
    clock.Advance(5);
    mgr->Tick(1.5f);
    EXPECT_EQ(rec(t).touchAdState, TouchAdState::Over);
    EXPECT_EQ(rec(t).OverTime, core::TimeHelp::GetNowTime()) << "its cooldown counts from the expiry";
}

TEST_F(TouchAd, ExaminationVisitsOneKindEveryThreeSeconds) {
    for (int k = 0; k < 5; ++k) cooled(TouchAdType(k));
    int offered = 0;
    for (int step = 0; step < 5; ++step) {
        // A little over three seconds, so each step brings exactly one examination in spite of
        // float rounding.
        mgr->Tick(3.01f);
        offered = 0;
        for (int k = 0; k < 5; ++k) offered += rec(TouchAdType(k)).touchAdState == TouchAdState::Start;
        // The offers standing go 1, 2, 3, 4, 4: the fifth kind has cooled down as well but meets
        // the limit.
        EXPECT_EQ(offered, std::min(step + 1, 4)) << "after examination " << step + 1;
    }
}

TEST_F(TouchAd, RestartDropsStaleOffersAndResumesRunningBoosts) {
    const auto now = core::TimeHelp::GetNowTime();
    auto& stale = rec(TouchAdType::T_ShopReward);
    stale.touchAdState = TouchAdState::Start;
    // Exactly as old as the keep time, which already counts as stale.
    stale.StartTime = core::AddSeconds(now, -keep(TouchAdType::T_ShopReward));
    // Far enough from now that an end rewritten during the restart would show.
    const auto previousEnd = core::AddSeconds(now, -5000);
    stale.OverTime = previousEnd;
    auto& young = rec(TouchAdType::T_UpSpeed);
    young.touchAdState = TouchAdState::Start;
    young.StartTime = core::AddSeconds(now, -1);
    // As if the game had ended with this offer's panel open. No panel is left to release the hold
    // after a restart, so Init has to clear it.
    young.isPause = true;
    auto& party = rec(TouchAdType::T_recruitStuden);
    party.touchAdState = TouchAdState::inProgress;
    party.surplusConsumersCount = 0;  // nothing left to bring: the resumed boost ends at once

    mgr->ChangeScene();
    mgr->Init();
    EXPECT_EQ(stale.touchAdState, TouchAdState::Over);
    EXPECT_EQ(stale.OverTime, previousEnd) << "its cooldown counts from its previous end";
    EXPECT_EQ(young.touchAdState, TouchAdState::Start);
    EXPECT_FALSE(young.isPause);
    EXPECT_EQ(party.touchAdState, TouchAdState::Over);

    // A shopper boost with two left resumes and sends them 3 s apart, then ends.
    auto& shop = rec(TouchAdType::T_ShopReward);
    shop.touchAdState = TouchAdState::inProgress;
    // The first of the two is sent within the next two frames, the second three seconds later.
    shop.surplusConsumersCount = 2;
    mgr->ChangeScene();
    mgr->Init();
    Frames(2);
    EXPECT_EQ(shop.surplusConsumersCount, 1);
    // Seven seconds at 45 frames each, ample for the 3 s gap and the end of the boost.
    Frames(45 * 7);
    EXPECT_EQ(shop.surplusConsumersCount, 0);
    EXPECT_EQ(shop.touchAdState, TouchAdState::Over);
}

TEST_F(TouchAd, WisdomLeftBehindByAChapterSwitchClearsOnlyItsOwnFlag) {
    // Taken while chapter 1 is current. After the switch rec() would return chapter 2's record, so
    // the last checks need this reference.
    auto& wisdom = rec(TouchAdType::T_UpSpeed);
    wisdom.touchAdState = TouchAdState::inProgress;
    wisdom.upSpeedDownTime = 10;
    mgr->ChangeScene();
    mgr->Init();
    Frames(2);
    EXPECT_TRUE(PlayerDataMgr::GetUpSpeedClassRoom(1));

    // The order is that of a real switch: the old scene is left while the save still names chapter
    // 1, and Init runs once it names chapter 2.
    mgr->ChangeScene();
    PlayerDataMgr::g_playerData->curChapterID = 2;
    PlayerDataMgr::g_playerData->chapterDic[2];
    PlayerDataMgr::SetUpSpeedClassRoom(true, 2);  // chapter 2's own boost
    mgr->Init();
    Frames(45 * 2);
    EXPECT_FALSE(PlayerDataMgr::GetUpSpeedClassRoom(1));
    EXPECT_TRUE(PlayerDataMgr::GetUpSpeedClassRoom(2)) << "the new chapter's flag stays";
    EXPECT_EQ(wisdom.touchAdState, TouchAdState::inProgress) << "resumed at chapter 1's next start";
    // Even if all 92 frames counted, that is just over 2 of the 10 seconds, so the boost keeps
    // most of its time for the return.
    EXPECT_GT(wisdom.upSpeedDownTime, 7);
}

TEST_F(TouchAd, ExtraEnrolmentNeedsMoreThanItsShareOfEmptyQueues) {
    struct Case {
        int empty, open;
        bool starts;
    } cases[] = {{0, 0, false}, {2, 4, false}, {3, 4, true}, {4, 4, true}, {1, 1, true}};
    // 50 is a percentage that must be exceeded: 2 of 4 is exactly half and fails, 3 of 4 is 75 and
    // passes. With no open queue the answer is no.
    for (const Case& c : cases)
        EXPECT_EQ(TouchAdMgr::EnoughEmptyQueues(c.empty, c.open, 50), c.starts) << c.empty << "/" << c.open;
}

TEST_F(TouchAd, PanelFixesRewardsOnceAndPaysOnce) {
    PlayerDataMgr::g_playerData->curChapterID = 2;
    PlayerDataMgr::g_playerData->chapterDic[2];
    mgr->ChangeScene();
    mgr->Init();
    const TouchAdType shop = TouchAdType::T_ShopReward;
    rec(shop).touchAdState = TouchAdState::Start;
    // -1 marks the count as not drawn yet; the first showing replaces it with a number within the
    // table's bounds, both ends included.
    rec(shop).surplusConsumersCount = -1;
    ui::UIMgr::ShowPanel<TouchAdPanel>(std::make_shared<TouchAdPanelData>(shop));
    const int count = rec(shop).surplusConsumersCount;
    const auto& bounds = *AppConst_Data::DataArray.ShopEventLimitatSpeople;
    EXPECT_GE(count, bounds[0]);
    EXPECT_LE(count, bounds[1]);
    EXPECT_TRUE(rec(shop).isPause);
    ui::UIMgr::HideUI<TouchAdPanel>();
    Frames(20);
    // Showing the panel sets the hold and hiding it clears it, once the hide has had its frames to
    // finish.
    EXPECT_FALSE(rec(shop).isPause);
    // The panel gets new data each time, so the count can survive in the save record alone.
    ui::UIMgr::ShowPanel<TouchAdPanel>(std::make_shared<TouchAdPanelData>(shop));
    EXPECT_EQ(rec(shop).surplusConsumersCount, count) << "a second showing keeps the values";
    ui::UIMgr::HideUI<TouchAdPanel>();
    Frames(20);

    // The transfer pays its gold once; a success after the offer ended pays nothing.
    const TouchAdType transfer = TouchAdType::T_AddStudent;
    rec(transfer).touchAdState = TouchAdState::Start;
    rec(transfer).RevenuePerMin_new = -1;
    ui::UIMgr::ShowPanel<TouchAdPanel>(std::make_shared<TouchAdPanelData>(transfer));
    auto* panel = ui::UIMgr::GetUI<TouchAdPanel>();
    ASSERT_NE(panel, nullptr);
    // Read while the offer still stands, to have the expected payment before anything is paid out.
    const core::BigInteger pay = panel->PayableGold();
    EXPECT_GT(pay, 0);
    const core::BigInteger before = PlayerDataMgr::GetGold(-1);
    // Called directly in place of the advert's success. It pays and ends the offer, and the ended
    // state is what makes the second call pay nothing.
    panel->OverAd();
    EXPECT_EQ(PlayerDataMgr::GetGold(-1) - before, pay);
    EXPECT_EQ(rec(transfer).touchAdState, TouchAdState::Over);
    panel->OverAd();
    EXPECT_EQ(PlayerDataMgr::GetGold(-1) - before, pay) << "paid once";
}

}  // namespace
