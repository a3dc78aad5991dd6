// The multiplier of a sale into a gold bubble: the celebration advert, the shop divination and the ranking
// award, each counted only by the owners the rules name.
#include <gtest/gtest.h>

#include "core/GlobeFunction.h"
#include "save/PlayerDataMgr.h"
#include "save/ShippedTables.h"
#include "services/ShopRoomGoldUIMgr.h"

namespace {

using save::PlayerDataMgr;
using services::ShopRoomGoldUIMgr;
using services::ShopType;

// The save holds two chapters, because the ranking award counts for nothing with one. The bonuses
// are percentages: 25 for the celebration, 50 for the divination and 25 for the award.
class BubbleFactor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { save::test::LoadShippedTables(); }
    void SetUp() override {
        save::PlayerData& p = save::test::BlankSave(2);
        p.chapterDic[1];
        save::TouchAdSave party;
        party.touchAdState = save::TouchAdState::inProgress;
        party.AddRevenue_f = 25;
        p.chapterDic[2].touchAdSave[save::TouchAdType::T_SchoolCelebration] = party;
        p.dailyDivinationSave.emplace();
        p.dailyDivinationSave->diviType = save::DivinationType::ZB_ShopRoom;
        p.dailyDivinationSave->buffProb = 50;
        p.wizardTower_RankingSave.emplace();
        p.wizardTower_RankingSave->RewardProb_f = 25;
        p.wizardTower_RankingSave->specAward_shopRoom_DownTime = 100;
    }
    void TearDown() override { PlayerDataMgr::Reset(); }
    // The factor is applied to 1000 so that the tests can compare whole amounts: 1250 stands for a
    // factor of 1.25.
    static core::BigInteger Sale(ShopType type) {
        return core::GlobeFunction::Multiplication(1000, ShopRoomGoldUIMgr::SaleFactor(type));
    }
};

// The percentages are added together, not multiplied: 100 + 25 + 50 + 25 makes 2000, and without
// the divination 1500. The vending stand starts with the celebration alone and gains 25 once the
// all-facility time is set.
TEST_F(BubbleFactor, EachOwnerCountsItsOwnBonuses) {
    EXPECT_EQ(Sale(ShopType::Ty_Shop), 2000);
    EXPECT_EQ(Sale(ShopType::Ty_SpecShop), 1500) << "no divination for the special shop";
    EXPECT_EQ(Sale(ShopType::Ty_Vending), 1250) << "the vending stand counts only the all-facility award";
    PlayerDataMgr::g_playerData->wizardTower_RankingSave->specAward_All_DownTime = 100;
    EXPECT_EQ(Sale(ShopType::Ty_Vending), 1500);
}

TEST_F(BubbleFactor, OneChapterOnlyGetsNoRankingAward) {
    // Only chapter 2 is left, so the award's 25 drops out: 2000 becomes 1750 and 1500 becomes
    // 1250.
    PlayerDataMgr::g_playerData->chapterDic.erase(1);
    EXPECT_EQ(Sale(ShopType::Ty_Shop), 1750);
    EXPECT_EQ(Sale(ShopType::Ty_SpecShop), 1250);
}

}  // namespace
