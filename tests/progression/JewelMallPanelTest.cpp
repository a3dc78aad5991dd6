// The black market: the day's goods by star band, the redraw, buying, prices per chapter, the fallback
// when no certain good fits, and the countdown.
#include <gtest/gtest.h>

#include "DailyRewardsRun.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/JewelMallPanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"

namespace {

using core::BigInteger;
using progression::JewelMallPanel;
using save::PlayerDataMgr;

// Several tests overwrite the shared constants and the market rows in place, so the fixture copies
// both tables whole and puts them back afterwards. A test that edits another table must add it
// here, or its values leak into the tests that follow.
class Market : public DailyRewardsRun {
protected:
    void SetUp() override {
        // Copied after Boot and before the test body runs, so what is restored is the tables
        // exactly as Boot left them.
        Boot(2);
        savedConst = AppConst_Data::DataArray;
        savedRows = IllicitMarket_Data::DataArray;
    }
    void TearDown() override {
        AppConst_Data::DataArray = savedConst;
        IllicitMarket_Data::DataArray = savedRows;
        DailyRewardsRun::TearDown();
    }
    // Half a second of game time passes between the request and the lookup, and the tests assert
    // that the result is not null before they use it.
    JewelMallPanel* Open() {
        JewelMallPanel::Open();
        run->Run(0.5);
        return ui::UIMgr::GetUI<JewelMallPanel>();
    }
    save::IllicitMarket& market() { return *PlayerDataMgr::GetIllicitMarket(); }
    // Dereferences the lookup directly, so the good must carry an id that is in the market table.
    static const IllicitMarket_PropertyBase& row(const save::IllicitGoods& g) {
        return *IllicitMarket_DataBase::GetPropertyByID(g.id);
    }
    AppConst_Property savedConst;
    std::vector<IllicitMarket_Property> savedRows;
};

TEST_F(Market, TheDailyDrawPutsTheFreeGoodFirstAndTheCertainGoodsLast) {
    auto& c = AppConst_Data::DataArray;
    c.IllicitGoodCount = 3;
    // With these two lists the cases below expect one certain good among three, and two among
    // five.
    c.IllicitMustGoodIndex = std::vector<int32_t>{5, 9};
    c.IllicitMustGoodCount = std::vector<int32_t>{1, 2};
    struct Case {
        int extraSlots, certain;
    };
    JewelMallPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const Case k : {Case{0, 1}, Case{2, 2}}) {
        market().playAdsCount_extend = k.extraSlots;
        // Refresh is up on a stall that was redrawn, and a redrawn stall has no free good. It is
        // lowered here because the first good of this draw must be free.
        market().Refresh = false;
        panel->InitInllcitMarketGoods();
        const auto& goods = market().Goods;
        ASSERT_EQ(int(goods.size()), 3 + k.extraSlots);
        EXPECT_EQ(row(goods.front()).FreeProp, 1) << "the day's free good comes first";
        int certain = 0;
        for (std::size_t i = 0; i < goods.size(); ++i) {
            EXPECT_NE(goods[i].propID, 6) << "no gems before chapter 3";
            if (row(goods[i]).certain == 1) {
                ++certain;
                // With two extra slots there are five goods, two of them certain, so a certain
                // good may stand only at index 3 or 4 (5 - 2 = 3).
                EXPECT_GE(i, goods.size() - k.certain) << "certain goods come last";
            }
        }
        EXPECT_EQ(certain, k.certain) << k.extraSlots << " extra slots";
    }
}

TEST_F(Market, TheRedrawIsOnceADayAndHasNoFreeGood) {
    JewelMallPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(market().Goods.empty());
    EXPECT_EQ(row(market().Goods.front()).FreeProp, 1);
    EXPECT_EQ(panel->playAdsCount_text->text(), "(0/1)");
    panel->playAds_btn->Press();  // the advert grants at once
    EXPECT_TRUE(market().Refresh);
    EXPECT_EQ(int(market().Goods.size()), AppConst_Data::DataArray.IllicitGoodCount);
    for (const auto& g : market().Goods) EXPECT_NE(row(g).FreeProp, 1);
    EXPECT_EQ(panel->playAdsCount_text->text(), "(1/1)");
    EXPECT_FALSE(panel->playAds_btn->interactable);
    // A copy, not a reference: a second redraw would change the live list, and comparing that list
    // with itself would prove nothing.
    const auto before = market().Goods;
    // Called directly because the button is no longer interactable. The method itself has to
    // refuse.
    panel->PlayAdsRefresh();
    EXPECT_EQ(market().Goods, before) << "a second redraw the same day does nothing";
    // The next calendar day brings a fresh draw with its free good and the redraw again.
    market().refTime = core::AddSeconds(core::TimeHelp::GetNowTime(), -86400);
    // Nothing is called on the panel here: the running panel has to notice by itself that refTime
    // now lies on the day before.
    run->Run(0.2);
    EXPECT_FALSE(market().Refresh);
    EXPECT_EQ(row(market().Goods.front()).FreeProp, 1);
    EXPECT_TRUE(panel->playAds_btn->interactable);
}

TEST_F(Market, BuyingPaysThePriceOnlyWhenTheBalanceCoversIt) {
    JewelMallPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Row 6: 30 minutes of income for 10 jewels, alone on a one-good stall.
    AppConst_Data::DataArray.IllicitGoodCount = 1;
    market().playAdsCount_extend = 0;
    save::IllicitGoods offer;
    offer.id = 6;
    market().Goods = {offer};
    // Fills in the amounts and prices of the good it is given, so it gets the element in the save
    // and not the local offer. Init_IllicitMet then builds the stall items from the priced list.
    panel->SetGoods(market().Goods[0]);
    panel->Init_IllicitMet();
    ASSERT_FALSE(panel->illicitMarketiItem.empty());
    save::IllicitGoods& good = market().Goods[0];
    // The per-chapter lists start at zero, so index 1 is chapter 2.
    const BigInteger amount = good.propCount[1];
    EXPECT_EQ(amount, core::GlobeFunction::Multiplication(PlayerDataMgr::GetTotalRevenue(), 30));
    EXPECT_EQ(good.ExpendCount[1], 10);
    // SetMagicStone adds its argument to the balance. Adding 9 minus the current balance leaves
    // exactly 9, one short of the price, and the later call with 1 brings it to 10.
    PlayerDataMgr::SetMagicStone(9 - PlayerDataMgr::GetMagicStone());
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    panel->BuyIllicitMarketGoods(good, *panel->illicitMarketiItem[0]);
    EXPECT_FALSE(good.isBuy) << "9 jewels do not cover 10";
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 9);
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), gold);
    PlayerDataMgr::SetMagicStone(1);
    panel->BuyIllicitMarketGoods(market().Goods[0], *panel->illicitMarketiItem[0]);
    EXPECT_TRUE(market().Goods[0].isBuy);
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 0);
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), gold + amount);
    EXPECT_FALSE(panel->illicitMarketiItem[0]->buyShown);
}

TEST_F(Market, AGoldPriceBelowTheChaptersFloorIsRaisedToIt) {
    JewelMallPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    save::IllicitGoods offer;
    offer.id = 7;  // holy water for 20 minutes of income
    panel->SetGoods(offer);
    const BigInteger floor((*AppConst_Data::DataArray.IllWarkExtendMinGold)[1]);
    const BigInteger raw = core::GlobeFunction::Multiplication(PlayerDataMgr::GetTotalRevenue(), 20);
    // The larger of the two is expected, so the test holds whichever way the revenue of the booted
    // save falls against the floor.
    EXPECT_EQ(offer.ExpendCount[1], raw > floor ? raw : floor);
    // A price of -1 marks a chapter the good has not been priced for.
    EXPECT_EQ(offer.ExpendCount[0], -1) << "priced for the current chapter only";
}

TEST_F(Market, MovingChapterTheSameDayKeepsTheGoodsAndPricesThemAgain) {
    JewelMallPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    market().Goods[0].isBuy = true;
    // Only the ids are compared, since the prices inside the goods are meant to change with the
    // chapter.
    const auto ids = [&] {
        std::vector<int> out;
        for (const auto& g : market().Goods) out.push_back(g.id);
        return out;
    };
    const std::vector<int> before = ids();
    // Chapter 3 is put in the save before it becomes the current one, so the pricing finds an
    // entry for it.
    data().chapterDic[3];
    data().curChapterID = 3;
    panel->Init_IllicitMet();
    EXPECT_EQ(ids(), before);
    EXPECT_TRUE(market().Goods[0].isBuy);
    // Index 2 is chapter 3, and it has to have left -1. Rows whose Expend lies outside 1 to 5 are
    // not checked.
    for (const auto& g : market().Goods)
        if (row(g).Expend >= 1 && row(g).Expend <= 5) {
            EXPECT_GE(g.ExpendCount[2], 0) << "priced for chapter 3";
        }
}

TEST_F(Market, WithNoCertainGoodForTheStarsTheRegularGoodsFillTheDay) {
    // Moves each certain good to a star band far above the save's stars, so none qualifies. The
    // rows are changed by reference in the shared table, which TearDown restores.
    for (auto& r : IllicitMarket_Data::DataArray)
        if (r.certain == 1) r.NeedStar = std::vector<int32_t>{99998, 99999};
    JewelMallPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    market().Refresh = false;
    panel->InitInllcitMarketGoods();
    EXPECT_EQ(int(market().Goods.size()), AppConst_Data::DataArray.IllicitGoodCount);
    for (const auto& g : market().Goods) EXPECT_NE(row(g).certain, 1);
    // The stall is still filled to its count, but the shortage must also be reported as an error
    // in the log.
    EXPECT_GT(run->log().ErrorsWith("符合条件的不足"), 0);
}

TEST_F(Market, TheCountdownRunsToMidnight) {
    const std::string text = JewelMallPanel::CountdownText(core::MakeDateTime(2026, 5, 1, 23, 59, 30));
    EXPECT_NE(text.find("00:00:30"), std::string::npos) << text;
    // The calendar date decides, not the time elapsed: 61 seconds across midnight make a new day,
    // while 23 hours within one date do not.
    EXPECT_TRUE(JewelMallPanel::IsNewDay(core::MakeDateTime(2026, 5, 1, 23, 59, 0),
                                         core::MakeDateTime(2026, 5, 2, 0, 0, 1)));
    EXPECT_FALSE(JewelMallPanel::IsNewDay(core::MakeDateTime(2026, 5, 1, 0, 0, 0),
                                          core::MakeDateTime(2026, 5, 1, 23, 0, 0)));
}

}  // namespace
