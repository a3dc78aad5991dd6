// The black-market cell: amounts by goods kind, prices and the free offer, the extra slot after the offers.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "engine/scene/GameObject.h"
#include "services/IllicitMarketItem.h"
#include "tables/TableFamilies.h"

namespace {

using save::PlayerDataMgr;
using services::IllicitMarketItem;

// Test double for the host behind the cell. It only counts calls, so a draw adds no offer to the
// saved goods, and canDraw lets a test choose whether an extra offer is available.
struct FakeMall : services::IllicitMarketHost {
    bool canDraw = false;
    int drawn = 0, bought = 0;
    void BuyIllicitMarketGoods(save::IllicitGoods&, IllicitMarketItem&) override { ++bought; }
    void ShowGemAndWeaponData(save::IllicitGoods&, IllicitMarketItem&) override {}
    bool CanDrawExtend() override { return canDraw; }
    void UnlockNewExtend() override { ++drawn; }
};

// Every entry of propCount and ExpendCount gets the same value, so the result does not depend on
// which entry the cell reads. The id is taken from the first table row, so it is one that the
// table knows.
save::IllicitGoods Offer(int propID, std::int64_t count, std::int64_t price) {
    save::IllicitGoods g;
    g.id = IllicitMarket_DataBase::GetPropertyByIndex(0)->ID;
    g.propID = propID;
    for (auto& c : g.propCount) c = count;
    for (auto& p : g.ExpendCount) p = price;
    return g;
}

class IllicitCell : public ::testing::Test {
protected:
    testutil::TempDir dir;
    std::unique_ptr<testutil::GameRun> run;
    IllicitMarketItem* cell = nullptr;
    FakeMall mall;
    void SetUp() override {
        run = std::make_unique<testutil::GameRun>(dir);
        ASSERT_TRUE(run->RunUntilScene("Capter_1"));
        cell = engine::GameObject::Create("Cell")->AddComponent<IllicitMarketItem>();
        // The host is a static raw pointer to a member of this fixture. TearDown has to reset it,
        // or it would outlive the mall it points to.
        IllicitMarketItem::host = &mall;
        auto& data = *PlayerDataMgr::g_playerData;
        // The record is created only when the save has none, so the tests can dereference
        // IllicitMarket directly.
        if (!data.IllicitMarket) data.IllicitMarket.emplace();
    }
    void TearDown() override { IllicitMarketItem::host = nullptr; }
};

TEST_F(IllicitCell, GoldShowsTheAmountFormatAndJewelsPlainDigits) {
    // Both offers carry 12345, so only the kind (propID 1 or 2) can account for "12,345" against
    // "12345".
    save::IllicitGoods gold = Offer(1, 12345, 0), jewels = Offer(2, 12345, 0);
    cell->OnInit(gold);
    EXPECT_EQ(cell->amountText, "12,345");
    EXPECT_EQ(cell->iconName, "award_1");
    cell->OnInit(jewels);
    EXPECT_EQ(cell->amountText, "12345");
    EXPECT_EQ(cell->iconName, "award_2");
}

TEST_F(IllicitCell, ABoughtOfferHidesItsBuyButton) {
    save::IllicitGoods offer = Offer(1, 100, 10);
    offer.isBuy = true;
    cell->OnInit(offer);
    EXPECT_FALSE(cell->buyShown);
    EXPECT_FALSE(cell->statusText.empty());
}

TEST_F(IllicitCell, TheExtraSlotIsPaidOnlyWhenAnOfferCanBeDrawn) {
    // Three stored offers take indices 0 to 2, which makes index 3 the first slot after them.
    PlayerDataMgr::g_playerData->IllicitMarket->Goods.resize(3);
    PlayerDataMgr::SetMagicStone(100000);
    cell->OntUnlock(3);
    EXPECT_TRUE(cell->extendShown);
    const std::int64_t jewels = PlayerDataMgr::GetMagicStone();
    mall.canDraw = false;
    cell->BuyExtend();
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), jewels) << "no offer to draw: nothing paid";
    EXPECT_EQ(mall.drawn, 0);
    mall.canDraw = true;
    cell->BuyExtend();
    EXPECT_EQ(mall.drawn, 1);
    // The refused purchase left the balance alone, so the same starting amount serves here: two
    // calls to BuyExtend, one charge.
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), jewels - AppConst_Data::DataArray.ExtendNeedJewelCount);
    EXPECT_EQ(PlayerDataMgr::g_playerData->IllicitMarket->playAdsCount_extend, 1);
    // Without a chapter-3 record only the fourth cell shows without an offer.
    cell->OntUnlock(5);
    EXPECT_TRUE(cell->hidden);
}

}  // namespace
