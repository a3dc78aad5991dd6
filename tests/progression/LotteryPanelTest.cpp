// The lottery wheel in chapter 3: free spins then paid ones, segments out of the draw once won, the daily
// reset, the spins refused before anything is paid, and the gem box opening.
#include <gtest/gtest.h>

#include <set>

#include "DailyRewardsRun.h"
#include "core/TimeHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/LotteryPanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UICommonPopup.h"
#include "ui/UIMgr.h"

namespace {

using progression::LotteryPanel;
using progression::RollState;
using save::PlayerDataMgr;

// Each test starts with the panel already open in chapter 3, five spins a day, 20 jewels a paid
// spin and 1000 jewels added to the balance.
class Lottery : public DailyRewardsRun {
protected:
    void SetUp() override {
        Boot(3);
        saved = AppConst_Data::DataArray;
        // The limits go in before the panel opens, because the first opening resets the spin count
        // from them. Set later, the count would come from the shipped value.
        AppConst_Data::DataArray.LotteryMaxTimesEvery = 5;
        AppConst_Data::DataArray.LotteryNeedJewel = 20;
        PlayerDataMgr::SetMagicStone(1000);
        panel = Open();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        AppConst_Data::DataArray = saved;
        DailyRewardsRun::TearDown();
    }
    LotteryPanel* Open() {
        LotteryPanel::Open();
        run->Run(0.5);
        return ui::UIMgr::GetUI<LotteryPanel>();
    }
    // Turns the wheel to its stop; false when it never stops.
    bool Turn() {
        // At 0.02 s a step the cap is 100 s of wheel time, so a wheel that never stops fails the
        // test instead of hanging it.
        for (int i = 0; i < 5000 && panel->curState != RollState::None; ++i) panel->Step(0.02f);
        return panel->curState == RollState::None;
    }
    // Refers to the list in the save, so writing through it changes which segments count as won.
    save::List<std::int32_t>& won() { return *PlayerDataMgr::GetLotteryHasRewardList(); }

    AppConst_Property saved;
    LotteryPanel* panel = nullptr;
};

TEST_F(Lottery, ThreeFreeSpinsThenTwoForJewelsThenNone) {
    ASSERT_EQ(PlayerDataMgr::GetLotteryTimes(), 5) << "a new save is reset on first open";
    const int expectedPrice[] = {0, 0, 0, 20, 20};
    std::set<int> segments;
    for (int spin = 0; spin < 5; ++spin) {
        const int jewels = PlayerDataMgr::GetMagicStone();
        // The price is taken as the spin starts, so the jewels are compared before the wheel
        // turns. The spin count is checked only once it has stopped.
        panel->ConfirmSpin();
        ASSERT_NE(panel->curState, RollState::None) << "spin " << spin + 1;
        EXPECT_EQ(jewels - PlayerDataMgr::GetMagicStone(), expectedPrice[spin]) << "spin " << spin + 1;
        const int drawn = panel->rollID;
        // Segments won today are out of the draw: no weight and no id.
        for (int w : won()) EXPECT_NE(drawn, w);
        ASSERT_TRUE(Turn());
        EXPECT_EQ(PlayerDataMgr::GetLotteryTimes(), 4 - spin);
        panel->Collect();
        // The segment is looked at only after this wait, which gives the collected reward time to
        // be marked on the wheel.
        run->Run(1.2);
        EXPECT_TRUE(panel->lotteryItemArr[drawn]->HasReward);
        segments.insert(drawn);
    }
    // The set drops duplicates, so five entries mean that no segment came up twice.
    EXPECT_EQ(segments.size(), 5u);
    EXPECT_EQ(int(won().size()), 5);
    const int jewels = PlayerDataMgr::GetMagicStone();
    panel->RequestSpin();
    EXPECT_EQ(ui::UICommonPopup::LastShown(), LanguageMgr::GetTranstion(98, 5));
    EXPECT_EQ(panel->curState, RollState::None);
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), jewels);
}

TEST_F(Lottery, ANewPeriodGivesBackTheSpinsAndTheWonSegments) {
    data().LotteryTimes = 0;
    won() = {0, 3};
    // With the reset at hour 0, a stamp one day back falls in an earlier period at whatever hour
    // the test runs.
    AppConst_Data::DataArray.LotteryResetTime = 0;
    data().LotteryTime = core::AddSeconds(core::TimeHelp::GetNowTime(), -86400);
    // The reset is made on opening, so the panel has to be hidden and opened again before the
    // changed save takes effect.
    ui::UIMgr::HideUI<LotteryPanel>();
    run->Run(0.5);
    panel = Open();
    EXPECT_EQ(PlayerDataMgr::GetLotteryTimes(), 5);
    EXPECT_TRUE(won().empty());
    EXPECT_FALSE(panel->lotteryItemArr[0]->HasReward);
    // Collected a moment ago: the same period, nothing given back.
    data().LotteryTimes = 1;
    data().LotteryTime = core::TimeHelp::GetNowTime();
    ui::UIMgr::HideUI<LotteryPanel>();
    run->Run(0.5);
    Open();
    EXPECT_EQ(PlayerDataMgr::GetLotteryTimes(), 1);
}

TEST_F(Lottery, ASpinThatCanWinNothingIsRefusedBeforeItIsPaid) {
    struct Case {
        std::vector<int> wonSegments;
        bool fullGemStore;
        const char* what;
    };
    // Segment 2 is the gem box.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7}, false, "every segment won"},
        {{0, 1, 3, 4, 5, 6, 7}, true, "only the gem box left, and the gem store is full"},
    };
    // Guards the second case: if the table moved the gem box to another segment, the list of won
    // segments below would leave the wrong one.
    ASSERT_EQ(Lottery_DataBase::GetPropertyByIndex(2)->rewardType, 3);
    // Nothing empties the gem store between cases, so the case that fills it has to stay last.
    for (const Case& c : cases) {
        if (!ui::UIMgr::IsShowing<LotteryPanel>()) panel = Open();
        won().clear();
        for (int w : c.wonSegments) won().push_back(w);
        // The won list was changed behind the panel's back, and this brings the wheel's items in
        // line with it before the spin.
        panel->FillLotteryItem();
        data().LotteryTimes = 1;  // a paid spin
        if (c.fullGemStore)
            while (PlayerDataMgr::IsCanGetGem()) PlayerDataMgr::AddGem(1, 1);
        // A refusal has to leave all three as they were: the wheel at rest, the jewels unspent and
        // the one remaining spin still there.
        const int jewels = PlayerDataMgr::GetMagicStone();
        panel->ConfirmSpin();
        EXPECT_EQ(panel->curState, RollState::None) << c.what;
        EXPECT_EQ(PlayerDataMgr::GetMagicStone(), jewels) << c.what;
        EXPECT_EQ(PlayerDataMgr::GetLotteryTimes(), 1) << c.what;
    }
}

TEST_F(Lottery, TheGemBoxOpensInItsDrawnAnimationThenShowsTheGem) {
    // Started directly, without a spin, so the test does not depend on the draw landing on the
    // box.
    panel->RewardBoxUI();
    // Short enough to catch the box still opening. By the second look, 1.5 s after the start, the
    // gem must have appeared.
    run->Run(0.3);
    engine::Transform* box = panel->transform().FindDeep("boxAnim");
    ASSERT_TRUE(box && box->gameObject().activeInHierarchy());
    auto* anim = box->gameObject().GetComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(anim && anim->valid());
    auto entry = anim->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName, "start");
    EXPECT_FALSE(entry->loop);
    EXPECT_TRUE(box->Find("gembox_Parts")) << "the box draws itself";
    EXPECT_FALSE(panel->boxImage->gameObject().activeSelf()) << "the gem shows once the box is open";
    run->Run(1.2);
    EXPECT_TRUE(panel->boxImage->gameObject().activeSelf());
}

}  // namespace
