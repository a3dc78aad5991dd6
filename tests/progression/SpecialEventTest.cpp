// The special events: the cycle's order, timers and pauses, the countdown texts, the grading and ranking
// rules, and the panels' fixed amounts, fee check and single payment.
#include <gtest/gtest.h>

#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "progression/EventsRegistry.h"
#include "progression/SpecialEventMgr.h"
#include "progression/SpecialEventPanels.h"
#include "progression/SpecialEventRewardPanel.h"
#include "save/ShippedTables.h"
#include "tables/APPConst.h"
#include "tables/GameLink.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/PanelFixture.h"

namespace {

using progression::SpecialEvent_Type1_Panel;
using progression::SpecialEvent_Type2_Panel;
using progression::SpecialEvent_Type3_Panel;
using progression::SpecialEventMgr;
using progression::SpecialEventPanel;
using progression::SpecialEventRewardPanel;
using save::EventState;
using save::PlayerDataMgr;
using save::RewardGrade;
using save::SpecialEventType;

// Steps the special event cycle by hand with Tick and reads the outcome from the save record that
// the manager and the panels share. An offer moves the record from ES_Over to ES_Start; it then
// expires, is settled by a choice, or is joined and passes through ES_SettlementIng and
// ES_SettlementOver until the reward is collected. Texts, grades, ranks and shares are static
// functions, checked with lists of cases. Payments are measured as differences in gold, so the
// starting amount does not matter.
TEST(SpecialEventTexts, CountdownsAsTheButtonAndThePanelsShowThem) {
    struct Case {
        float t;
        const char* button;
    } button[] = {{599, "(09:59)"},    {600, "(10:00)"},  {59, "(00:59)"},
                  {125.4f, "(02:05)"}, {3725, "(62:05)"}, {0, "(00:00)"}};
    // Minutes are not carried into hours, and fractions of a second are dropped: 3725 is 62 * 60 +
    // 5, and 125.4 shows as 02:05.
    for (const auto& c : button) EXPECT_EQ(SpecialEventMgr::CountdownText(c.t), c.button) << c.t;
    struct Settle {
        float t;
        const char* text;
    } settle[] = {{545, "9:05"}, {9.5f, "00:9"}, {600, "10:00"}, {61, "01:01"}};
    // The settlement text pads differently from the button text, 545 giving "9:05" and 61 giving
    // "01:01", so the two formatters cannot stand in for each other.
    for (const auto& c : settle) EXPECT_EQ(SpecialEventPanel::SettleText(c.t), c.text) << c.t;
}

class SpecialEvents : public PanelFixture {
protected:
    // Runs once, before the first SetUp. Expected times and amounts are mostly read from these
    // tables, so the tests follow a change in the data.
    static void SetUpTestSuite() { save::test::LoadShippedTables(); }
    void SetUp() override {
        PanelFixture::SetUp();
        progression::RegisterEventComponents();
        // Link() hands out a reference to shared state, which LinkTables changes next; the copy
        // lets TearDown put it back.
        savedLink = tables::Link();
        PlayerDataMgr::LinkTables();  // "-1" in the table lookups: the save's chapter
        core::TimeHelp::ResetForTest();
        PlayerDataMgr::g_playerData->curChapterID = 1;
        PlayerDataMgr::SetNowGuidePro(save::GuideStep(6));
        ui::UIMgr::ShowPanel<ui::HomePagePanel>();
        mgr = SpecialEventMgr::Instance();
        // ChangeScene followed by Init acts out a scene load. The reload test repeats the pair
        // after editing the record.
        mgr->ChangeScene();
        mgr->Init();
    }
    void TearDown() override {
        core::TimeHelp::ResetForTest();
        tables::Link() = savedLink;
        PanelFixture::TearDown();
    }
    // Looked up afresh on each call for the save's current chapter. It is a reference, so writing
    // through it edits the save itself.
    save::SpecialEventSave& rec() { return *PlayerDataMgr::GetSpecialEventSave(-1); }
    static float interval() { return AppConst_Data::DataArray.SpecialEventInterval; }
    static void setGold(long long g) {
        // SetGold takes a change, so the amount held is subtracted first: setGold(0) with 300 held
        // passes -300.
        PlayerDataMgr::SetGold(core::BigInteger(g) - PlayerDataMgr::GetGold(-1), -1);
    }
    // Waits out the interval: the next event is offered.
    void startNext() {
        // The extra hundredth carries the countdown past zero, so float rounding cannot leave a
        // remainder.
        mgr->Tick(rec().startDownTime + 0.01f);
        // A failed ASSERT leaves this helper but not the test that called it; the failure is still
        // recorded.
        ASSERT_EQ(rec().eventState, EventState::ES_Start);
    }
    SpecialEventMgr* mgr = nullptr;
    tables::GameLink savedLink;
};

TEST_F(SpecialEvents, CycleRunsTheKindsInTurnWhateverTheirEnd) {
    EXPECT_EQ(rec().startDownTime, interval()) << "a scene load waits the full interval";
    // One second short of the interval, so nothing may be offered yet.
    mgr->Tick(interval() - 1);
    EXPECT_EQ(rec().eventState, EventState::ES_Over);
    startNext();
    EXPECT_EQ(rec().eventType, SpecialEventType::ST_DailyPaper);
    EXPECT_EQ(rec().waitDisposeTime, float(SpecialEvent_DataBase::GetPropertyByIndex(0, 1)->MaintainTime));
    // Not taken: it expires and the next waits the interval times its factor.
    mgr->Tick(rec().waitDisposeTime + 1);
    EXPECT_EQ(rec().eventState, EventState::ES_Over);
    // Reading the scaled wait from the record is also why startNext works here: it ticks whatever
    // wait is stored, not a fixed interval.
    EXPECT_EQ(rec().startDownTime, interval() * AppConst_Data::DataArray.BuyFreeAdSpecialEventCDTimeCoe);
    startNext();
    EXPECT_EQ(rec().eventType, SpecialEventType::ST_ClearMonster);
    // The three offers end in three ways: by expiry, by EventOver(false) and by EventOver(true).
    // The order of the kinds must not depend on which.
    mgr->EventOver(false);
    startNext();
    EXPECT_EQ(rec().eventType, SpecialEventType::ST_CollageEchange);
    mgr->EventOver(true);
    startNext();
    EXPECT_EQ(rec().eventType, SpecialEventType::ST_DailyPaper);
}

TEST_F(SpecialEvents, TimersStandStillWithoutFocusAndWhileTheOfferIsRead) {
    startNext();
    const float left = rec().waitDisposeTime;
    mgr->AppLicationFocus(false);
    mgr->Tick(10);
    EXPECT_EQ(rec().waitDisposeTime, left);
    // Focus returns before the panel opens, so the next hold can come from the panel alone.
    mgr->AppLicationFocus(true);
    mgr->OpenUIPanel();
    ASSERT_TRUE(ui::UIMgr::IsShowing<SpecialEvent_Type1_Panel>());
    mgr->Tick(10);
    EXPECT_EQ(rec().waitDisposeTime, left) << "the open offer panel pauses the cycle";
    ui::UIMgr::HideUI<SpecialEvent_Type1_Panel>();
    // Gives the hide time to finish before the countdown is expected to run again.
    Frames(20);
    mgr->Tick(10);
    EXPECT_LT(rec().waitDisposeTime, left);
}

TEST_F(SpecialEvents, ReloadsRestoreSettlingAndWaitingEvents) {
    // Writes the record as a save would hold it in mid-settlement; the manager has to pick it up
    // from there in Init.
    rec().eventType = SpecialEventType::ST_ClearMonster;
    rec().eventState = EventState::ES_SettlementIng;
    rec().DisposeDownTime = 30;
    mgr->ChangeScene();
    mgr->Init();
    mgr->Tick(10);
    EXPECT_FLOAT_EQ(rec().DisposeDownTime, 20) << "continues from the saved countdown";
    // 20 seconds are left, so 21 take the countdown past its end.
    mgr->Tick(21);
    EXPECT_EQ(rec().eventState, EventState::ES_SettlementOver);
    mgr->Tick(1000);
    EXPECT_EQ(rec().eventState, EventState::ES_SettlementOver) << "the reward waits for the player";
}

TEST_F(SpecialEvents, MonsterGradesByTheShareOfTheBand) {
    struct Case {
        int C, L, U;
        RewardGrade grade;
    } cases[] = {
        {500, 500, 500, RewardGrade::A},  // no band width: no division
        {100, 100, 200, RewardGrade::C},  // at the lower bound
        {150, 100, 200, RewardGrade::B},  // halfway
        {180, 100, 200, RewardGrade::A}, {195, 100, 200, RewardGrade::S},
        {20, 100, 200, RewardGrade::A},   // far below the band: |C - L| still counts
        {400, 100, 200, RewardGrade::S},  // clamped at 100
    };
    // The share is |C - L| as a percentage of U - L. 150 in 100..200 gives 50 and a B, 180 gives
    // 80 and an A, 195 gives 95 and an S; 20 gives |20 - 100| = 80, an A again.
    for (const Case& c : cases)
        EXPECT_EQ(SpecialEvent_Type2_Panel::GradeOf(c.C, c.L, c.U), c.grade)
            << c.C << " in " << c.L << ".." << c.U;
}

TEST_F(SpecialEvents, ExchangeRanksAndRewardShare) {
    struct Rank {
        int S, L, U, rank;
    } ranks[] = {{10, 10, 30, 200}, {20, 10, 30, 100}, {30, 10, 30, 200}, {40, 10, 30, 200},
                 {5, 10, 30, 200},  {29, 10, 30, 10},  {15, 15, 15, 1}};
    // Inside 10..30 the rank falls evenly from 200: 20 is halfway and gives 100, 29 is 19/20 of
    // the way and gives 10. Either bound, or a count outside the band, gives 200, and a band
    // without width gives 1.
    for (const Rank& r : ranks) EXPECT_EQ(SpecialEventRewardPanel::RankOf(r.S, r.L, r.U), r.rank) << r.S;
    EXPECT_FLOAT_EQ(SpecialEvent_Type3_Panel::RewardShare(20, 15, 40), 0.3f) << "band above the stars";
    // 70 - 40 = 30 equals the width 40 - 10, which earns the whole reward. In the next case 60 -
    // 40 = 20 falls short of it and earns 0.3.
    EXPECT_FLOAT_EQ(SpecialEvent_Type3_Panel::RewardShare(70, 10, 40), 1.0f)
        << "S - U reaches the band width";
    EXPECT_FLOAT_EQ(SpecialEvent_Type3_Panel::RewardShare(60, 10, 40), 0.3f);
}

TEST_F(SpecialEvents, MonsterFactorSpansFromTheAdvertShareToTheWhole) {
    // A local record, so the save is not touched.
    save::SpecialEventSave e;
    e.NeedCombatLowe = 100;
    e.NeedCombatUpper = 200;
    // The table holds a percentage; the factor is a fraction.
    const float a = AppConst_Data::DataArray.AdRewardProb * 0.01f;
    EXPECT_FLOAT_EQ(SpecialEventRewardPanel::MonsterFactor(e, 50, 0), a);
    EXPECT_FLOAT_EQ(SpecialEventRewardPanel::MonsterFactor(e, 250, 0), 1.0f);
    // 150 is halfway through 100..200, so the factor is halfway between the advert share and 1.
    // With a share of 0.2 that would be 0.6; 50 and 250 above are held at the two ends.
    EXPECT_FLOAT_EQ(SpecialEventRewardPanel::MonsterFactor(e, 150, 0), a + 0.5f * (1 - a));
    e.rewardGrade = RewardGrade::SS;
    // Power 0 lies below the band and would give the advert share, as 50 did. The SS grade takes
    // precedence over the power.
    EXPECT_FLOAT_EQ(SpecialEventRewardPanel::MonsterFactor(e, 0, 25), 2.25f) << "the advert fight, any power";
}

TEST_F(SpecialEvents, NewsChoiceShowsFixedAmountsAndPaysTheChosenOne) {
    startNext();
    mgr->OpenUIPanel();
    // A copy, because the record's value is compared with it after the second opening.
    const core::BigInteger base = rec().RewardRand_new;
    ASSERT_GE(base, 0);
    ui::UIMgr::HideUI<SpecialEvent_Type1_Panel>();
    Frames(20);
    mgr->OpenUIPanel();
    EXPECT_EQ(rec().RewardRand_new, base) << "the base revenue is fixed on the first opening";
    const EventType1_PropertyBase* row = EventType1_DataBase::GetPropertyByIndex(rec().eventIndex, 1);
    ASSERT_NE(row, nullptr);
    // Taken after both openings, so the difference holds nothing but the payment for the choice.
    const core::BigInteger before = PlayerDataMgr::GetGold(-1);
    auto* panel = ui::UIMgr::GetUI<SpecialEvent_Type1_Panel>();
    ASSERT_NE(panel, nullptr);
    panel->ChoseBtnEvent(row->RewardType1->ToVector(), false);
    // The second number of the chosen reward is the factor on the base revenue.
    EXPECT_EQ(PlayerDataMgr::GetGold(-1) - before,
              core::GlobeFunction::Multiplication(base, (*row->RewardType1)[1]));
    EXPECT_EQ(rec().eventState, EventState::ES_Over);
}

TEST_F(SpecialEvents, ExchangeJoinChecksTheFeeAndTheRewardIsPaidOnce) {
    rec().eventType = SpecialEventType::ST_ClearMonster;  // the next is the exchange
    mgr->Tick(rec().startDownTime + 0.01f);
    ASSERT_EQ(rec().eventType, SpecialEventType::ST_CollageEchange);
    // Has to be wired before the gold changes below, or the open panel would not hear of them.
    core::GlobeFunction::WireSaveHooks();  // gold changes reach the panel's listener
    setGold(0);
    mgr->OpenUIPanel();
    auto* panel = ui::UIMgr::GetUI<SpecialEvent_Type3_Panel>();
    ASSERT_NE(panel, nullptr);
    const core::BigInteger fee = rec().joinFree_new;
    // With a fee of zero the player without gold could join, and the refusal below would prove
    // nothing.
    ASSERT_GT(fee, 0);
    // Searches by name on each call, so it sees buttons swapped since the last one. A name that is
    // not found counts as inactive.
    auto active = [panel](const char* name) {
        engine::Transform* t = panel->transform().FindDeep(name);
        return t && t->gameObject().activeSelf();
    };
    EXPECT_FALSE(active("Chose2_btn"));
    EXPECT_TRUE(active("Chose2Gray_btn"));
    // Calls Join directly, past the greyed button, so the refusal has to come from Join's own fee
    // check.
    panel->Join();
    EXPECT_EQ(rec().eventState, EventState::ES_Start) << "refused without the fee";
    // The 5 on top must be left after joining, which shows that exactly the fee was taken.
    setGold(static_cast<long long>(fee) + 5);
    EXPECT_TRUE(active("Chose2_btn")) << "the gold change swaps the buttons at once";
    EXPECT_FALSE(active("Chose2Gray_btn"));
    panel->Join();
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), 5);
    EXPECT_EQ(rec().eventState, EventState::ES_SettlementIng);
    EXPECT_EQ(rec().DisposeDownTime, AppConst_Data::DataArray.SpecialEvenType3JoinDuration);
    Frames(20);

    mgr->Tick(rec().DisposeDownTime + 0.1f);
    ASSERT_EQ(rec().eventState, EventState::ES_SettlementOver);
    mgr->OpenUIPanel();
    auto* reward = ui::UIMgr::GetUI<SpecialEventRewardPanel>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(rec().Ranked, SpecialEventRewardPanel::RankOf(PlayerDataMgr::GetSchoolStar(-1),
                                                            rec().NeedStarLowe, rec().NeedStarUpper))
        << "the rank is stored for the next exchange";
    // Copied before the collection, to work out the doubled payment from the amount that was on
    // offer.
    const core::BigInteger prize = rec().RewardRand_new;
    reward->PlayerAd();  // the doubling advert
    // The 5 left over from the fee are not part of the prize. The gold is read straight after
    // PlayerAd, so the payment has to happen within that call.
    const core::BigInteger paid = PlayerDataMgr::GetGold(-1) - 5;
    EXPECT_EQ(paid, core::GlobeFunction::Multiplication(prize, 2.0f));
    EXPECT_EQ(rec().eventState, EventState::ES_Over);
    reward->EndSpecialEvent(false);
    EXPECT_EQ(PlayerDataMgr::GetGold(-1) - 5, paid) << "a second collect pays nothing";
}

}  // namespace
