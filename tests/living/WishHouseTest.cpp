// The wish house: the countdown texts, the weighted draw on its running sums, and on the chapter-1 campus
// the marker's cooldown, the tap that shows the time left or opens the panel, the pick that starts the
// cooldown, and the two ways to take the gifts.
#include <gtest/gtest.h>

#include <memory>

#include "../core/GameRun.h"
#include "../core/LogCapture.h"
#include "../core/ScriptedRandom.h"
#include "../services/ServiceCampus.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/FountainMgr.h"
#include "living/WishHouseOpenBtn.h"
#include "living/WishHousePanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"
#include "ui/WorldLabel.h"
#include "world/RaycastMgr.h"

namespace {

using living::AwardMsg;
using living::WishHouseOpenBtn;
using living::WishHousePanel;
using save::PlayerDataMgr;
using testutil::GameRun;

// Minutes are not carried into hours, so 6000 seconds read 100:00. Zero and negative seconds both
// read 00:00, so a countdown that has run past its end shows no minus sign.
TEST(WishHouse, CountdownTexts) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c : {Case{30, "00:30"}, Case{61, "01:01"}, Case{600, "10:00"}, Case{6000, "100:00"},
                          Case{0, "00:00"}, Case{-4, "00:00"}})
        EXPECT_EQ(WishHouseOpenBtn::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(WishHouse, DrawOnRunningSumsGivesPositions) {
    // Weights 10, 30, 60: draws 0 to 9 give the first, 10 to 39 the second, 40 to 99 the third.
    const std::vector<int> sums = {10, 40, 100};
    struct Case {
        int draw, position;
    };
    for (const Case& c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{39, 2}, Case{40, 3}, Case{99, 3}}) {
        // Each case gets its own script, so the recorded ranges hold just this one draw.
        ScriptedRandom draws({c.draw});
        core::SetRand(&draws);
        EXPECT_EQ(WishHousePanel::RandomByWeight(sums), c.position) << c.draw;
        ASSERT_EQ(draws.Ranges().size(), 1u);
        // The upper bound is the last running sum and is itself excluded: a total of 100 gives
        // draws 0 to 99. A draw equal to a sum belongs to the next position, as 10 does above.
        EXPECT_EQ(draws.Ranges()[0], std::make_pair(0, 100));
        // The script dies at the end of this pass, so the global random source must let go of it
        // first.
        core::SetRand(nullptr);
    }
    testutil::LogCapture log;
    // A total of 0 leaves nothing to draw from. This case and the empty list each return -1 and
    // log one error, which makes the two counted below.
    EXPECT_EQ(WishHousePanel::RandomByWeight({0, 0, 0}), -1) << "only zero weights";
    EXPECT_EQ(WishHousePanel::RandomByWeight({}), -1) << "no eligible row";
    EXPECT_EQ(log.ErrorsWith("随机奖励错误"), 2);
}

// The first number of a pair is the variety and the second the amount. An amount of 50.7 jewels
// becomes 50, and a list with one number is read as variety 0 instead of reaching past its end.
TEST(WishHouse, RewardPairs) {
    EXPECT_EQ(AwardMsg(std::vector<float>{2, 50.7f}).count, 50) << "jewels truncate";
    EXPECT_EQ(AwardMsg(std::vector<int>{2, 50}).count, 50);
    const AwardMsg water(std::vector<float>{3, 9});
    EXPECT_EQ(water.award_variety, 3);
    EXPECT_EQ(water.count, 0) << "a variety other than gold or jewels carries no amount";
    EXPECT_EQ(AwardMsg(std::vector<float>{2}).award_variety, 0) << "a short pair is no reward";
}

// ---- on the campus ------------------------------------------------------------------------------------

core::DateTime secondsAgo(double seconds) {
    // Counts back from the game's own clock, the one the cooldown checks in these tests are also
    // measured against.
    return core::AddSeconds(core::TimeHelp::GetNowTime(), -seconds);
}

class WishHouseCampus : public ::testing::Test {
protected:
    // The cooldown is fixed at 3600 seconds so the tests can place the last wish exactly. The
    // table and its length are saved before a test rewrites them. The house is then opened at its
    // unlock level and given a second to run before the marker is looked up.
    void SetUp() override {
        run = std::make_unique<GameRun>(dir, servicetest::PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(servicetest::ToChapter(*run, 1));
        servicetest::SettleWithoutNewcomers(*run);
        savedCd = AppConst_Data::DataArray.WishHouseCD;
        AppConst_Data::DataArray.WishHouseCD = 3600;
        savedRows = WishHouse_1_Data::DataArray;
        savedLength = WishHouse_1_Data::ArrayLenth;
        living::FountainMgr::CheckTechTree_Fountain_WishHouse(AppConst_Data::DataArray.WishHouseOpenLv);
        run->Run(1);
        marker = WishHouseOpenBtn::Current();
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(marker->Time_Obj, nullptr);
        ASSERT_NE(marker->Skeleton_Obj, nullptr);
        ASSERT_NE(marker->DownTime_Text, nullptr);
    }
    // The cooldown and the gift table are static and outlive the fixture, so changes left in them
    // would carry over into later tests.
    void TearDown() override {
        core::SetRand(nullptr);
        AppConst_Data::DataArray.WishHouseCD = savedCd;
        WishHouse_1_Data::DataArray = savedRows;
        WishHouse_1_Data::ArrayLenth = savedLength;
    }
    // Returns a reference into the save, so a test can move the last wish by assigning to it. The
    // lookup throws if chapter 1 has no entry.
    core::DateTime& lastWish() { return PlayerDataMgr::g_playerData->chapterDic.at(1).LastWishTime; }
    void tapHouse() {
        // The marker hangs below the building, and the building carries the tag the tap action is
        // registered for.
        engine::GameObject& house = marker->transform().parent()->gameObject();
        ASSERT_TRUE(house.CompareTag("WishHouse"));
        world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::WishHouse)](house);
        run->Run(0.5);
    }
    // Opens the panel with every draw landing on the gifts' rows in `rows` (1-based, this chapter).
    WishHousePanel* openWith(std::vector<int> draws) {
        // The script is a member because the random source keeps a pointer to it while the panel
        // opens.
        scripted = std::make_unique<ScriptedRandom>(std::move(draws));
        core::SetRand(scripted.get());
        // The last wish is set one whole cooldown back, and a short run lets the marker turn
        // ready. A tap before that would show the time left instead of the panel.
        lastWish() = secondsAgo(3600);
        run->Run(0.2);
        tapHouse();
        // The gifts are drawn by now, so later random draws no longer use up the script.
        core::SetRand(nullptr);
        // Null means the panel did not open, which callers check before they use it.
        return ui::UIMgr::IsShowing<WishHousePanel>() ? ui::UIMgr::GetUI<WishHousePanel>() : nullptr;
    }
    // Rows of this chapter: only jewels, so every gift's amount is known.
    void jewelRows(std::vector<int> amounts) {
        auto& rows = WishHouse_1_Data::DataArray;
        // The row count lives in two places: the vector and the separate length set below. Both
        // must change together.
        rows.resize(amounts.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].ID = int(i) + 1;
            rows[i].Award = std::vector<float>{2, float(amounts[i])};
            // Equal weights make the draws easy to place: 0 to 9 pick the first eligible row, 10
            // to 19 the second, 20 to 29 the third.
            rows[i].Weight = 10;
            rows[i].Precondition = 1;
        }
        WishHouse_1_Data::ArrayLenth = int(rows.size());
    }

    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    std::unique_ptr<ScriptedRandom> scripted;
    WishHouseOpenBtn* marker = nullptr;
    int savedCd = 0;
    int savedLength = 0;
    std::vector<WishHouse_1_Property> savedRows;
};

TEST_F(WishHouseCampus, CountdownShowsUntilReadyAndTheTapFollowsIt) {
    // 59 minutes and 30 seconds are 3570 of the 3600 seconds, so 30 remain. The run takes a little
    // over a second, hence the two accepted texts.
    lastWish() = secondsAgo(59 * 60 + 30);
    run->Run(1.2);
    EXPECT_TRUE(marker->isBeginDownTime);
    EXPECT_TRUE(marker->countdown == "00:30" || marker->countdown == "00:29") << marker->countdown;
    EXPECT_EQ(marker->DownTime_Text->text(), marker->countdown) << "the label over the building shows it";
    EXPECT_TRUE(marker->Time_Obj->activeSelf());
    EXPECT_FALSE(marker->Skeleton_Obj->activeSelf());
    tapHouse();
    EXPECT_FALSE(ui::UIMgr::IsShowing<WishHousePanel>()) << "during the cooldown a tap shows the time left";
    EXPECT_TRUE(ui::TipsMgr::Instance()->MagicTreeTipsUiIsOpen);

    lastWish() = secondsAgo(3600);
    run->Run(0.5);
    EXPECT_FALSE(marker->isBeginDownTime);
    EXPECT_EQ(marker->countdown, "00:00");
    EXPECT_FALSE(marker->Time_Obj->activeSelf());
    EXPECT_TRUE(marker->Skeleton_Obj->activeSelf()) << "the ready sign";
    tapHouse();
    EXPECT_TRUE(ui::UIMgr::IsShowing<WishHousePanel>());
}

TEST_F(WishHouseCampus, ClosingBeforeAPickTakesNothingAndKeepsTheCooldown) {
    jewelRows({5, 20, 50});
    const std::int64_t jewels = PlayerDataMgr::GetMagicStone();
    // The draws 0, 10 and 20 fall on rows 1, 2 and 3, so the gifts are 5, 20 and 50 jewels in that
    // order.
    WishHousePanel* panel = openWith({0, 10, 20});
    ASSERT_NE(panel, nullptr);
    // Read after the panel is open, because opening it through the helper sets the last wish
    // itself.
    const core::DateTime before = lastWish();
    EXPECT_TRUE(panel->ChooseGift_obj->activeSelf());
    EXPECT_FALSE(panel->ChooseOver_obj->activeSelf());
    EXPECT_EQ(panel->awardMsgAr[0].count, 5);
    EXPECT_EQ(panel->awardMsgAr[1].count, 20);
    EXPECT_EQ(panel->awardMsgAr[2].count, 50);
    panel->closeUI_btn->Press();
    run->Run(0.5);
    EXPECT_FALSE(ui::UIMgr::IsShowing<WishHousePanel>());
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), jewels);
    EXPECT_EQ(lastWish(), before);
}

TEST_F(WishHouseCampus, ThePickStartsTheCooldownAndPaysThePickedGiftWithTheBonus) {
    jewelRows({5, 20, 50});
    // The bonus is a percentage: 20 on the picked 50 jewels gives 10 more, shown as a separate
    // amount and paid together as 60.
    PlayerDataMgr::GetSkillBonusCount()->WishHouse24 = 20;
    const std::int64_t jewels = PlayerDataMgr::GetMagicStone();
    // The draw 20 comes first, so the first gift holds row 3 with its 50 jewels. The other two
    // hold 5 and 20, which makes a payout from the wrong gift visible.
    WishHousePanel* panel = openWith({20, 0, 10});
    ASSERT_NE(panel, nullptr);
    panel->chooseGiftList[0]->Press();
    EXPECT_LT(core::TimeHelp::DiffSecondByTwoDateTime(core::TimeHelp::GetNowTime(), lastWish(), 100000), 2)
        << "the cooldown starts with the pick";
    EXPECT_FALSE(panel->ChooseGift_obj->activeSelf());
    EXPECT_TRUE(panel->ChooseOver_obj->activeSelf());
    living::GiftItem* picked = panel->OpenAwardList[0];
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->count_Text->text(), "50");
    EXPECT_TRUE(picked->count2_Text->gameObject().activeSelf());
    EXPECT_EQ(picked->count2_Text->text(), "+10") << "the bonus shown beside the amount is the bonus paid";
    // The picked gift is enlarged and the others keep their size, which marks the choice once all
    // three are open.
    EXPECT_FLOAT_EQ(picked->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(panel->OpenAwardList[1]->transform().localScale().x, 1.0f);
    // Each opened gift draws itself: its skeleton builds the box, lid and glow and shows the jewel prize
    // alone.
    for (living::GiftItem* gift : panel->OpenAwardList) {
        engine::Transform* parts = gift->transform().FindDeep("wishgift_Parts");
        ASSERT_NE(parts, nullptr) << "the gift's skeleton draws nothing";
        for (const char* piece : {"Box", "Lid", "Glow"}) EXPECT_NE(parts->FindDeep(piece), nullptr) << piece;
        for (auto [prize, shown] : {std::pair{"stone", true}, {"gold", false}, {"water", false}})
            EXPECT_EQ(parts->FindDeep(prize)->gameObject().activeSelf(), shown) << prize;
    }

    // The pick starts the cooldown, but the jewels are checked after this press, against the
    // amount held before the panel opened.
    panel->Receive_btn->Press();
    EXPECT_EQ(PlayerDataMgr::GetMagicStone() - jewels, 60) << "50 jewels with 20 % on top";
    run->Run(0.5);
    EXPECT_FALSE(ui::UIMgr::IsShowing<WishHousePanel>());
    run->Run(1);
    EXPECT_TRUE(marker->isBeginDownTime) << "the marker counts down again at once";
    EXPECT_TRUE(marker->Time_Obj->activeSelf());
    tapHouse();
    EXPECT_FALSE(ui::UIMgr::IsShowing<WishHousePanel>());
}

TEST_F(WishHouseCampus, TakingAllThroughTheAdvertPaysGoldAndJewels) {
    auto& rows = WishHouse_1_Data::DataArray;
    rows.resize(2);
    rows[0] = {};
    // A plain chain of assignments joined by commas. This row holds gold and the next one jewels,
    // each with weight 10.
    rows[0].ID = 1, rows[0].Award = std::vector<float>{1, 2.5f}, rows[0].Weight = 10,
    rows[0].Precondition = 1;
    rows[1] = {};
    rows[1].ID = 2, rows[1].Award = std::vector<float>{2, 30}, rows[1].Weight = 10, rows[1].Precondition = 1;
    WishHouse_1_Data::ArrayLenth = 2;
    const std::int64_t jewels = PlayerDataMgr::GetMagicStone();
    // The running sums are 10 and 20, so the draws 0 and 5 give gold to the first and third gifts
    // and 10 gives the 30 jewels to the middle one.
    WishHousePanel* panel = openWith({0, 10, 5});
    ASSERT_NE(panel, nullptr);
    // The middle gift is picked, yet the advert pays the other two as well. Had it paid the pick
    // alone, the gold would not change.
    panel->chooseGiftList[1]->Press();
    // The revealed gold gifts carry the school-star raise; that is what pays.
    const core::BigInteger shownGold = panel->awardMsgAr[0].count + panel->awardMsgAr[2].count;
    EXPECT_GT(shownGold, 0);
    const core::BigInteger goldBefore = PlayerDataMgr::GetGold();
    panel->Ad_btn->Press();
    EXPECT_EQ(PlayerDataMgr::GetMagicStone() - jewels, 30);
    EXPECT_EQ(PlayerDataMgr::GetGold() - goldBefore, shownGold);
    run->Run(0.5);
    EXPECT_FALSE(ui::UIMgr::IsShowing<WishHousePanel>());
}

TEST_F(WishHouseCampus, DrawnPositionsMapToTheEligibleRows) {
    jewelRows({5, 20, 50, 70});
    WishHouse_1_Data::DataArray[1].Precondition = 2;  // not drawn in chapter 1
    testutil::LogCapture log;
    // Eligible: rows 1, 3, 4 with sums 10, 20, 30; draws 15 and 25 land on positions 2 and 3.
    WishHousePanel* panel = openWith({0, 15, 25});
    ASSERT_NE(panel, nullptr);
    // Despite its name this list holds running sums of the eligible rows. Row 2 adds no entry, so
    // a drawn position has to be mapped back to its row before the table is read.
    EXPECT_EQ(panel->weights, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(panel->awardMsgAr[0].count, 5);
    EXPECT_EQ(panel->awardMsgAr[1].count, 50) << "position 2 is row 3, not the skipped row 2";
    EXPECT_EQ(panel->awardMsgAr[2].count, 70);
    EXPECT_EQ(WishHousePanel::ComputeAward(-1).award_variety, 0) << "a failed draw is an empty gift";
    // The failed position passed in directly logs nothing; the error belongs to the draw, and all
    // three draws here succeeded.
    EXPECT_EQ(log.ErrorsWith("随机奖励错误"), 0);
}

}  // namespace
