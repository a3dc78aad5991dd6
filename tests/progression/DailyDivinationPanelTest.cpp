// The divination as the player meets it: the tent on the campus, the draw, the doubling advert, and an
// instant gift paid once whether the player confirms or closes.
#include <gtest/gtest.h>

#include "DailyRewardsRun.h"
#include "core/TimeHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/DailyDivinationMgr.h"
#include "progression/DailyDivinationPanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace {

using progression::DailyDivinationMgr;
using progression::DailyDivinationPanel;
using save::DivinationType;
using save::PlayerDataMgr;

// Boots chapter 2 and follows a divination from the tent through the draw to the gift or buff it
// leaves in the save. Most draws are made with a scripted roll, so the row is known beforehand and
// exact jewels and percentages can be expected; the first test draws freely and compares the panel
// with the save instead. The save's diviType says what is still owed or running: an instant gift
// clears it when paid, while a buff keeps it.
class Divination : public DailyRewardsRun {
protected:
    void SetUp() override { Boot(2); }
    DailyDivinationPanel* Open() {
        DailyDivinationPanel::Open();
        run->Run(0.5);
        return ui::UIMgr::GetUI<DailyDivinationPanel>();
    }
    // Past the first three days every row can be drawn: rows 1 (20 jewels), 2 (30 minutes of gold), 3 and
    // 4 (+30 % tuition for 30 minutes) open the table, with weights 10, 20, 15, 15.
    void OldSave() { data().playerOfflineTime = core::AddSeconds(core::TimeHelp::GetNowTime(), -5 * 86400); }
    // The result card for the candidate that the roll lands on.
    void DrawWithRoll(DailyDivinationPanel& panel, int roll) {
        // The scripted roll lasts just for this call; when the scope ends, the game's own
        // generator is back before the test runs on.
        RollScope scope(roll);
        panel.ShowAwardPanel(false);
    }
};

TEST_F(Divination, TheTentOpensThePanelAndTheDrawHidesItUntilTheNextPeriod) {
    DailyDivinationMgr* mgr = DailyDivinationMgr::Instance();
    ASSERT_TRUE(data().dailyDivinationSave) << "the home page's check creates the record";
    ASSERT_TRUE(mgr->uiObj) << "the fortune-teller's tent stands on the campus";
    EXPECT_TRUE(mgr->uiObj->activeSelf());
    DailyDivinationMgr::ClickUIOpenUIPanel();
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<DailyDivinationPanel>();
    ASSERT_TRUE(panel && ui::UIMgr::IsShowing<DailyDivinationPanel>());
    EXPECT_FALSE(panel->Award_obj->activeSelf());
    // The fortune-teller waits in "idle3", reads the ball once in "idle" and waits again.
    auto* teller = panel->Teller_obj ? panel->Teller_obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
    ASSERT_TRUE(teller && teller->valid());
    // Gives an empty name when track 0 plays nothing, so a missing animation fails the comparison
    // instead of reading through null.
    auto clip = [teller] { return teller->GetCurrent(0) ? teller->GetCurrent(0)->animationName : ""; };
    EXPECT_EQ(clip(), "idle3");
    EXPECT_TRUE(panel->Teller_obj->transform().Find("fortuneteller_Parts"));
    // The clip is checked at 0.3 seconds, while the ball is being read, and again at 1.5 seconds,
    // when the result must be open and the teller waiting again.
    panel->Test_btn->Press();
    run->Run(0.3);
    EXPECT_EQ(clip(), "idle");
    run->Run(1.2);
    EXPECT_EQ(clip(), "idle3");
    EXPECT_TRUE(panel->Award_obj->activeSelf());
    // The roll is not scripted here, so the drawn row is taken from the panel, and the save's ID
    // and the stars are compared with it.
    ASSERT_NE(panel->dailyDivination_prope, nullptr);
    EXPECT_EQ(data().dailyDivinationSave->awardID, panel->dailyDivination_prope->ID);
    EXPECT_FALSE(mgr->uiObj->activeSelf()) << "drawn today: the tent is gone";
    EXPECT_GT(mgr->DivinationTimeDownTime, 0) << "the countdown to the next period runs";
    int stars = 0;
    for (auto* s : panel->starList) stars += s->activeSelf();
    EXPECT_EQ(stars, panel->dailyDivination_prope->Levl);
}

TEST_F(Divination, AnInstantGiftIsPaidOnceWhetherConfirmedOrClosed) {
    struct Case {
        bool advert, confirm;
        int jewels;
        const char* what;
    };
    const Case cases[] = {
        {false, true, 20, "confirmed"},
        {true, true, 40, "doubled by the advert, then confirmed"},
        {false, false, 20, "closed without confirming"},
        {true, false, 40, "doubled, then closed"},
    };
    OldSave();
    DailyDivinationPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        // Confirm and Close both end the showing, so later cases open the panel again. The four
        // cases share one game, which is why the jewels are compared as a difference from a fresh
        // reading.
        if (!ui::UIMgr::IsShowing<DailyDivinationPanel>()) panel = Open();
        const int before = PlayerDataMgr::GetMagicStone();
        // Roll 0 falls under the first row's weight of 10 and gives 20 jewels; the advert makes
        // them 40.
        DrawWithRoll(*panel, 0);
        ASSERT_EQ(data().dailyDivinationSave->diviType, DivinationType::ZB_Jewel) << c.what;
        if (c.advert) panel->doubleAd_btn->onClick.Invoke();
        c.confirm ? panel->Confirm() : panel->Close();
        run->Run(0.5);
        EXPECT_EQ(PlayerDataMgr::GetMagicStone() - before, c.jewels) << c.what;
        // The cleared type leaves nothing to pay, which the second Close and the home page's check
        // then put to the test.
        EXPECT_EQ(data().dailyDivinationSave->diviType, DivinationType::ZB_none) << c.what;
        // Neither a second close nor the home page's slot check pays it again.
        panel->Close();
        if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->BeginDailyDivinationAward();
        EXPECT_EQ(PlayerDataMgr::GetMagicStone() - before, c.jewels) << c.what << ", paid twice";
    }
}

TEST_F(Divination, ADoubledBuffShowsTwiceItsPercentForItsOwnDuration) {
    OldSave();
    DailyDivinationPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    DrawWithRoll(*panel, 45);  // running sums 10, 30, 45, 60: the fourth row
    ASSERT_EQ(data().dailyDivinationSave->diviType, DivinationType::ZB_ClassRoom);
    EXPECT_EQ(PlayerDataMgr::GetDailyDicinationProb(DivinationType::ZB_ClassRoom), 30);
    panel->doubleAd_btn->onClick.Invoke();
    // The doubling must reach the save as soon as the advert is done, before the player confirms.
    EXPECT_EQ(PlayerDataMgr::GetDailyDicinationProb(DivinationType::ZB_ClassRoom), 60);
    EXPECT_NE(panel->AwardDesc_text->text().find("60%"), std::string::npos) << panel->AwardDesc_text->text();
    EXPECT_FALSE(panel->ADs_btn->gameObject().activeSelf()) << "one advert per draw";
    // Read before Confirm to show that a buff pays out no jewels.
    const int jewels = PlayerDataMgr::GetMagicStone();
    panel->Confirm();
    run->Run(0.5);
    EXPECT_EQ(data().dailyDivinationSave->diviType, DivinationType::ZB_ClassRoom) << "a buff keeps running";
    // 1800 seconds are the row's 30 minutes; only the percentage went from 30 to 60.
    EXPECT_EQ(data().dailyDivinationSave->BuffDownTime, 1800) << "the duration is not doubled";
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), jewels);
}

TEST_F(Divination, TheFirstThreeDaysDrawOnlyTheGoodOutcomes) {
    struct Case {
        int daysAgo, row;
    };
    // The same roll 0 lands on the first row that may be drawn. Saves 0 and 2 days old skip row 1
    // and give row 2, while at exactly 3 days row 1 is open again.
    for (const Case c : {Case{0, 2}, Case{2, 2}, Case{3, 1}}) {
        data().playerOfflineTime = core::AddSeconds(core::TimeHelp::GetNowTime(), -c.daysAgo * 86400);
        RollScope scope(0);
        EXPECT_EQ(DailyDivinationMgr::Instance()->ComputeAward(), c.row) << c.daysAgo << " days old";
    }
}

}  // namespace
