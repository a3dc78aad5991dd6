// Currency flights on the shipped overlay: the label and sound of each kind, the sparks kept for reuse,
// the special award's countdown, and the top bar that shows the new number once the coins have landed.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/ui/Text.h"
#include "ui/EffectMgr.h"
#include "ui/FlyToDisplay.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"

namespace {

using ui::UIEffType;

// Starts currency flights through EffectMgr's static calls, runs the world frame by frame, then
// reads the labels, flags and active objects of the overlay, the bar and the home page. Each test
// begins with chapter 1 at 100 gold and the bar already open. While isAddWishHoushGold is up, the
// bar keeps its old number; a landing shows the new one and lowers the flag. That flag and the
// state of FlyToDisplay are static, so they are reset on both sides of a test, or one test's
// flight would leak into the next.
class FlightTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        ui::FlyToDisplay::Reset();
        ui::EffectMgr::isAddWishHoushGold = false;
        save::PlayerDataMgr::g_playerData->curChapterID = 1;
        save::PlayerDataMgr::g_playerData->chapterDic[1].new_gold = 100;
        ui::UIMgr::ShowPanel<ui::HeadPanel>();
        bar = ui::UIMgr::GetUI<ui::HeadPanel>();
        // A failed ASSERT ends SetUp and GoogleTest then skips the test body, so the tests use bar
        // without checking it.
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        ui::FlyToDisplay::Reset();
        ui::EffectMgr::isAddWishHoushGold = false;
        SoundFixture::TearDown();
    }
    ui::AddGoldAnimPanel* Overlay() { return ui::UIMgr::GetUI<ui::AddGoldAnimPanel>(); }
    // Rounds to whole frames at 45 per second: 1.05 s is 47.25 and runs 47 frames, 0.5 s is 22.5
    // and runs 23. Waits therefore stay a few frames clear of the moment they test.
    void Seconds(double s) { Frames(int(s * 45 + 0.5)); }
    // Gold changed the way the wish house pays: the number may change only when the coins land.
    void PayWhileHeld(int gold) {
        ui::EffectMgr::isAddWishHoushGold = true;
        save::PlayerDataMgr::g_playerData->chapterDic[1].new_gold = gold;
    }
    std::string GoldShown() const { return bar->Gold_Text->text(); }
    ui::HeadPanel* bar = nullptr;
};

TEST_F(FlightTest, TheLandingShowsTheNewGoldOnce) {
    // Passes the bar's one-second refresh, so it shows 100 before the gold is held.
    Seconds(1.2);
    ASSERT_EQ(GoldShown(), "100");
    PayWhileHeld(5000);
    ui::EffectMgr::PlayGoldUIEff(UIEffType::Ui_Gold, "4,900");
    ui::AddGoldAnimPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GoldCount_Text->text(), "+4,900");
    EXPECT_TRUE(overlay->AddGoldAnim_Obj->activeSelf());
    EXPECT_EQ(Played(), std::vector<std::string>{"goldanim"});

    Seconds(0.5);
    EXPECT_TRUE(overlay->isPlayEff);
    EXPECT_EQ(GoldShown(), "100");  // still in the air
    // 23 and 27 frames make 50, about 1.1 s, just past the landing.
    Seconds(0.6);
    EXPECT_FALSE(overlay->AddGoldAnim_Obj->activeSelf());
    EXPECT_FALSE(overlay->isPlayEff);
    EXPECT_EQ(GoldShown(), "5,000");
    EXPECT_FALSE(ui::EffectMgr::isAddWishHoushGold);
    // Landed once: the next change waits for the bar's own second, not for another landing.
    save::PlayerDataMgr::g_playerData->chapterDic[1].new_gold = 7000;
    // Half a second is too short for the bar's refresh, so 7,000 showing here would mean a second
    // landing.
    Seconds(0.5);
    EXPECT_EQ(GoldShown(), "5,000");
    Seconds(0.7);
    EXPECT_EQ(GoldShown(), "7,000");
}

TEST_F(FlightTest, AListPlaysItsFlightsASecondApartAndSkipsNone) {
    PayWhileHeld(2000);
    // Kinds and texts pair up by index. The none entry drops its own text and takes up no second:
    // the jewel flies after one second, not two.
    ui::EffectMgr::PlayGoldUIEffs({UIEffType::Ui_Gold, UIEffType::none, UIEffType::Ui_Jewel},
                                  {"1,900", "ignored", "30"});
    ui::AddGoldAnimPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->AddGoldAnim_Obj->activeSelf());
    EXPECT_FALSE(overlay->AddJeweAnim_Obj->activeSelf());
    Seconds(1.05);
    EXPECT_EQ(GoldShown(), "2,000");
    EXPECT_TRUE(overlay->AddJeweAnim_Obj->activeSelf());
    EXPECT_EQ(overlay->JewwlCount_Text->text(), "+30");
    // Holds the gold again while the jewel is in the air, so this time the jewel's landing has to
    // release the number.
    PayWhileHeld(3000);
    Seconds(0.9);
    EXPECT_EQ(GoldShown(), "2,000");
    Seconds(0.2);
    EXPECT_EQ(GoldShown(), "3,000");
    EXPECT_FALSE(ui::EffectMgr::isAddWishHoushGold);
}

TEST_F(FlightTest, FlightsOfTwoKindsRunTogetherAndASecondOfOneKindStartsOver) {
    ui::EffectMgr::PlayGoldUIEff(UIEffType::Ui_Gold, "10");
    ui::EffectMgr::PlayGoldUIEff(UIEffType::Ui_Jewel, "5");
    ui::AddGoldAnimPanel* overlay = Overlay();
    EXPECT_TRUE(overlay->AddGoldAnim_Obj->activeSelf());
    EXPECT_TRUE(overlay->AddJeweAnim_Obj->activeSelf());
    Seconds(1.1);
    EXPECT_FALSE(overlay->AddJeweAnim_Obj->activeSelf());
    auto* sparks = overlay->AddGoldAnim_Obj->GetComponent<ui::AddGoldAnimationEvent>();
    ASSERT_NE(sparks, nullptr);
    // Remembered so that the later flights can be shown to add no copies.
    const size_t made = sparks->effList.size();  // one copy per spark event of the clip
    EXPECT_EQ(made, 5u);

    ui::EffectMgr::PlayGoldUIEff(UIEffType::Ui_Gold, "20");
    Seconds(0.5);
    // Interrupts the flight of 20 halfway. From here the time counts from this call: 0.7 s later
    // the first flight would have been over, the second is not.
    ui::EffectMgr::PlayGoldUIEff(UIEffType::Ui_Gold, "30");
    EXPECT_EQ(overlay->GoldCount_Text->text(), "+30");
    Frames(1);  // the clip's first event starts the count over
    EXPECT_EQ(sparks->EffCount, 0);
    Seconds(0.7);
    EXPECT_TRUE(overlay->AddGoldAnim_Obj->activeSelf());  // started over, so still flying
    Seconds(0.4);
    EXPECT_FALSE(overlay->AddGoldAnim_Obj->activeSelf());
    EXPECT_EQ(sparks->effList.size(), made);  // the copies were kept and reused
    for (engine::GameObject* spark : sparks->effList) EXPECT_FALSE(spark->activeSelf());
}

TEST_F(FlightTest, TheSpecialAwardShowsForTwoSecondsThenShrinksAway) {
    // This overload takes a sprite and feeds the special award. Its label drops the plus sign of
    // the text, while the gold label adds one.
    ui::EffectMgr::PlayGoldUIEff(core::SpritePtr(), "+3");
    ui::AddGoldAnimPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->SpectAward_Text->text(), "3");
    EXPECT_TRUE(overlay->AddSpectAward_Obj->activeSelf());
    EXPECT_TRUE(overlay->beginOpen);
    Seconds(1.9);
    EXPECT_TRUE(overlay->AddSpectAward_Obj->activeSelf());
    EXPECT_FLOAT_EQ(overlay->skeleton_tra->localScale().x, 1);
    // Crosses the two seconds: the countdown flag falls at once, but the object stays active until
    // it has finished shrinking.
    Seconds(0.2);
    EXPECT_FALSE(overlay->beginOpen);
    EXPECT_LT(overlay->skeleton_tra->localScale().x, 1);
    Seconds(0.3);
    EXPECT_FALSE(overlay->AddSpectAward_Obj->activeSelf());
}

TEST_F(FlightTest, OfflineRevenueFliesItsGoldThenShowsTheExperienceBadgesHalfASecondApart) {
    // The badges belong to the home page, so it has to be open before the revenue is played.
    ui::UIMgr::ShowPanel<ui::HomePagePanel>();
    ui::HomePagePanel* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->expEffItem, nullptr);
    // Pairs of magician id and experience. The badges wait for the gold: none at 0.9 s, the first
    // at about 1.05 s, the next half a second later.
    ui::EffectMgr::PlayOfflineEff("12,000", {{10001, 5}, {10002, 0}, {10003, 7}});
    EXPECT_TRUE(Overlay()->AddGoldAnim_Obj->activeSelf());
    Seconds(0.9);
    EXPECT_TRUE(home->expEffItemList.empty());
    Seconds(0.15);
    ASSERT_EQ(home->expEffItemList.size(), 1u);
    EXPECT_EQ(home->expEffItemList[0]->exp->text(), "+5");
    Seconds(0.5);
    ASSERT_EQ(home->expEffItemList.size(), 2u);  // the magician without experience shows no badge
    EXPECT_EQ(home->expEffItemList[1]->exp->text(), "+7");
    EXPECT_FALSE(home->expEffItem->gameObject().activeSelf());  // the template stays hidden
    Seconds(1.5);
    for (ui::AddExpEffItem* badge : home->expEffItemList) EXPECT_FALSE(badge->gameObject().activeSelf());
    // The next time the badges are reused.
    ui::EffectMgr::PlayOfflineEff("1", {{10004, 3}});
    Seconds(1.05);
    // Still two: the single new badge took over entry 0 instead of adding a third.
    EXPECT_EQ(home->expEffItemList.size(), 2u);
    EXPECT_TRUE(home->expEffItemList[0]->gameObject().activeSelf());
    EXPECT_EQ(home->expEffItemList[0]->exp->text(), "+3");
}

}  // namespace
