// Shop slots, the special shop and the vending stand: goods rows, goods levels, service and clerk costs,
// incomes against the shipped tables, demolition and the round trip of what they change.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ShippedTables.h"
#include "engine/serial/Serial.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

// Builds a slot record of the given kind. The state is assigned after InitShopRoomData, so the
// requested state wins whatever the initialiser puts there.
ShopRoomSave shop(std::int32_t kind, RoomState state) {
    ShopRoomSave s;
    s.shopIndex = kind;
    s.InitShopRoomData(kind);
    s.roomState = state;
    return s;
}

// Each test starts from the same chapter 2: shop slots 1 and 2 open, slot 3 locked, special shop 1
// initialised and vending product 1001 present. Calls without a chapter argument work on the
// current chapter, which is 2 unless a test changes it. Chapter 4 is never created and stands for
// a missing chapter throughout.
class ShopsTest : public ::testing::Test {
protected:
    // Loading is done once for the suite, so the rows are shared by all its tests and must not be
    // left changed.
    static void SetUpTestSuite() { LoadShippedTables(); }
    void SetUp() override {
        PlayerData& p = BlankSave(2);
        p.NoviceGuide.GuideProgres = GuideStep::over;
        Chapter& c = p.chapterDic[2];
        // Starting amount for the demolition test, which expects 47 after a slot worth 3 stars is
        // gone.
        c.schoolStar = 50;
        c.curBuildComplete = true;
        c.shopRoomSaveDic[1] = shop(1, RoomState::Open);
        c.shopRoomSaveDic[2] = shop(2, RoomState::Open);
        // This slot skips InitShopRoomData and so has no kind. It serves as the slot that is not
        // open.
        c.shopRoomSaveDic[3] = ShopRoomSave{};
        c.shopRoomSaveDic[3].roomState = RoomState::Locked;
        SpecShopSave spec;
        spec.InitShopRoomData(1);
        c.specShopRoomSaveDic[1] = spec;
        c.VendingMachineSave.propDic[1001] = ShopPropsSave(1001);
        // Creates chapter 1 as well, with the same product at its starting level, because the
        // vending test switches to that chapter.
        p.chapterDic[1].VendingMachineSave.propDic[1001] = ShopPropsSave(1001);
    }
    void TearDown() override { PlayerDataMgr::Reset(); }
    Chapter& chapter() { return PlayerDataMgr::g_playerData->chapterDic[2]; }
    // Indexing adds a missing slot, so a test that wants a miss has to go through PlayerDataMgr
    // and not through this helper.
    ShopRoomSave& slot(int k) { return chapter().shopRoomSaveDic[k]; }
};

// Level 0 is what a caller has for goods not yet unlocked, and it is answered with the row of
// level 1. Comparing the pointers proves that both calls reach the same row and not merely equal
// figures.
TEST_F(ShopsTest, GoodsRowsReadLevelZeroAsOne) {
    testutil::LogCapture log;
    const auto* first = PlayerDataMgr::GetShopPropData_Property(101, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, PlayerDataMgr::GetShopPropData_Property(101, 1));
    EXPECT_EQ(first->Income, 160);
    // The rows of goods 101 end at level 10, so 11 is the first miss.
    EXPECT_EQ(PlayerDataMgr::GetShopPropData_Property(101, 11), nullptr);
    EXPECT_TRUE(log.HasError("未获取道具信息"));

    const auto* spec = PlayerDataMgr::GetSpecShopPropData_Property(1, 0);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->Income, 960);

    ASSERT_NE(PlayerDataMgr::GetVendingPropData_Property(1002, 0), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetVendingPropData_Property(1002, 0)->Income, 360);  // chapter 2
    EXPECT_EQ(PlayerDataMgr::GetVendingPropData_Property(9999, 0), nullptr);
    // Level 0 was asked for but the message names level 1, so the substitution takes place before
    // the lookup fails.
    EXPECT_TRUE(log.HasError("未获取道具信息:9999__1"));
}

TEST_F(ShopsTest, GoodsUnlockOnceAndStopAtTheirMaximum) {
    testutil::LogCapture log;
    PlayerDataMgr::UnlockShopProp(1, 101);
    PlayerDataMgr::UpgradeShopProp(1, 101);
    PlayerDataMgr::UnlockShopProp(1, 101);  // present: keeps level 2
    EXPECT_TRUE(log.HasError("商店道具存在"));
    // The repeated unlock neither added a second entry nor put the level back to 1.
    ASSERT_EQ(slot(1).propDic.size(), 1u);
    EXPECT_EQ(PlayerDataMgr::GetShopPropSave(1, 101)->level, 2);

    // Goods 101 stops at level 10.
    for (int i = 0; i < 8; ++i) PlayerDataMgr::UpgradeShopProp(1, 101);
    // Level 2 plus eight upgrades is exactly 10, so no error may have appeared yet. The next
    // upgrade is the first one refused, and it leaves the level at 10.
    EXPECT_FALSE(log.HasError("道具等级错误"));
    PlayerDataMgr::UpgradeShopProp(1, 101);
    EXPECT_TRUE(log.HasError("道具等级错误"));
    EXPECT_EQ(PlayerDataMgr::GetShopPropSave(1, 101)->level, 10);

    PlayerDataMgr::UnlockSpecShopProp(1, 1);
    // The returned pointer leads into the save itself, so this assignment takes the goods straight
    // to the maximum without nine upgrades.
    PlayerDataMgr::GetSpecShopPropSave(1, 1)->level = 10;
    PlayerDataMgr::UpgradeSpecShopProp(1, 1);
    EXPECT_TRUE(log.HasError("特殊商店道具等级错误"));
    EXPECT_EQ(PlayerDataMgr::GetSpecShopPropSave(1, 1)->level, 10);

    // The counts below must cover only the calls that follow.
    log.Clear();
    PlayerDataMgr::UpgradeShopProp(1, 102);  // not unlocked
    PlayerDataMgr::UnlockShopProp(9, 101);   // no such slot
    EXPECT_EQ(log.ErrorsWith("获取不到商店道具"), 2);
    EXPECT_EQ(PlayerDataMgr::GetShopPropSave(9, 101), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetShopPropSave(1, 101, 4), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetShopPropDic(9), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetSpecShopPropDic(1, 4), nullptr);
    // All four lookups above return null, yet this message appears just twice, so a null result
    // does not imply an entry in the log.
    EXPECT_EQ(log.ErrorsWith("未获取道具信息"), 2);
}

// Levels are written directly into the slot here, which leaves ShopIncome_new as it was. The total
// follows only when ComputeShopIncome runs: 288 + 347 = 635.
TEST_F(ShopsTest, SaleIncomeSumsTheGoodsRows) {
    // Goods 101 at level 3 pays 288, 102 at level 2 pays 347.
    PlayerDataMgr::UnlockShopProp(1, 101);
    PlayerDataMgr::UnlockShopProp(1, 102);
    slot(1).propDic[101].level = 3;
    slot(1).propDic[102].level = 2;
    slot(1).ComputeShopIncome();
    EXPECT_EQ(slot(1).ShopIncome_new, 635);

    // A goods without a level row adds nothing.
    slot(1).propDic[101].level = 40;
    slot(1).ComputeShopIncome();
    EXPECT_EQ(slot(1).ShopIncome_new, 347);

    auto& spec = chapter().specShopRoomSaveDic[1];
    spec.propDic[1] = ShopPropsSave(1);
    spec.propDic[1].level = 4;
    spec.ComputeShopIncome();
    // The special shop sums over its own goods table; with one goods at level 4 the total is that
    // row's income.
    EXPECT_EQ(spec.ShopIncome_new, 2112);
}

TEST_F(ShopsTest, ShopSaleWithTeacherAndFruitBonuses) {
    // A round sum makes the truncated rate visible: 100000 × 1148 / 1000 = 114800, and the flat
    // teacher bonus of 3 is added afterwards, without being multiplied, for 114803.
    slot(1).ShopIncome_new = 100000;
    auto& teachers = chapter().TeacherskillBonusCount;
    teachers.shopingGoldProb_f = 10;
    teachers.shopindGold_i = 3;
    PlayerDataMgr::g_playerData->skillBonusCount.SchoolBenefitProb = 4.9f;
    float prob = 0;
    // 10 + 4.9 in single precision is 14.8999996; its rate × 1000 truncates to 1148.
    EXPECT_EQ(living::FruitSkillMgr::Instance().GetShopRoomSavedRevenue(1, prob), 114803);
    EXPECT_FLOAT_EQ(prob, 14.9f);
    // A missing slot also writes the output argument: prob goes back to 0 and does not keep the
    // 14.9 of the call before.
    EXPECT_EQ(living::FruitSkillMgr::Instance().GetShopRoomSavedRevenue(7, prob), 0);
    EXPECT_EQ(prob, 0);
}

TEST_F(ShopsTest, VendingFirstUnlockAddsAProductLaterUpgradesDoNot) {
    // Has to come before the machine is fetched, since calls without a chapter take the current
    // one.
    PlayerDataMgr::g_playerData->curChapterID = 1;
    VendingMachineSave* m = PlayerDataMgr::GetVendingMachineData();
    ASSERT_NE(m, nullptr);
    struct Case {
        int prop;
        int level;
        int machineLevel;
        int income;
    };
    // Chapter 1: product 1001 pays 6, 8, 11 at levels 1 to 3; product 1002 pays 9 at level 1.
    const Case cases[] = {{1001, 2, 1, 8}, {1001, 3, 1, 11}, {1002, 1, 2, 20}, {1002, 2, 2, 24}};
    for (const Case& c : cases) {
        // The second argument is 99 in every round, yet the level moves by one step, so it is not
        // taken as the target level. Product 1001 starts at level 1 from the set-up and goes to 2
        // and 3 without touching the machine level. The first call for 1002 adds it at level 1 and
        // raises the machine to 2, with income 11 + 9 = 20; its next level brings 24, so 1002 then
        // pays 13.
        PlayerDataMgr::VendingPropUpAndUnlock(c.prop, 99);
        EXPECT_EQ(m->propDic.at(c.prop).level, c.level) << c.prop;
        EXPECT_EQ(m->Level, c.machineLevel) << c.prop;
        EXPECT_EQ(m->ShopIncome_new, c.income) << c.prop;
    }
    testutil::LogCapture log;
    PlayerDataMgr::VendingPropUpAndUnlock(1001, 1, 4);  // no chapter 4: nothing
    EXPECT_EQ(PlayerDataMgr::GetVendingMachineData(4), nullptr);
    EXPECT_TRUE(log.HasError("贩卖机未赋值"));
}

TEST_F(ShopsTest, ServiceAndClerkCostsFollowTheLevel) {
    // Shop kind 1 of chapter 2: service 4000 + 2000 n at rate 1 + 0.2 n, 8 − 0.15 n s; clerk 4800 + 2400 n,
    // 6 − 0.12 n s.
    ShopRoomSave& s = slot(1);
    // A new slot is at level 1, where n is 0. In general n is the level minus one: level 3 gives
    // (4000 + 2000 × 2) × 1.4 = 11200 and 8 − 0.15 × 2 = 7.7 s.
    EXPECT_EQ(s.serviceUpGold_new, 4000);
    EXPECT_FLOAT_EQ(s.serviceTime, 8.0f);
    struct Case {
        int level;
        int serviceCost;
        float serviceTime;
        int clerkCost;
        float clerkTime;
    };
    const Case cases[] = {{2, 7200, 7.85f, 8640, 5.88f},
                          {3, 11200, 7.7f, 13440, 5.76f},
                          {10, 61600, 6.65f, 73920, 4.92f},
                          {30, 421600, 3.65f, 505920, 2.52f}};
    // The slot keeps its levels from one case to the next, so the cases must stay in ascending
    // order. The loops end only because each call raises the level; an upgrade refused below the
    // wanted level would make them run forever.
    for (const Case& c : cases) {
        while (s.serviceLv < c.level) PlayerDataMgr::UpgradeShopSercice(1);
        while (s.ClerkLv < c.level) PlayerDataMgr::UpgradeShopClerk(1);
        EXPECT_EQ(s.serviceUpGold_new, c.serviceCost) << c.level;
        EXPECT_FLOAT_EQ(s.serviceTime, c.serviceTime) << c.level;
        EXPECT_EQ(s.ClerkUpGold_new, c.clerkCost) << c.level;
        EXPECT_FLOAT_EQ(s.clerkTime, c.clerkTime) << c.level;
    }

    // Special shop: 14000 + 7200 n, 9 − 0.18 n s; 16000 + 8000 n, 7 − 0.15 n s.
    PlayerDataMgr::UpgradeSpecShopSercice(1);
    PlayerDataMgr::UpgradeSpecShopClerk(1);
    const SpecShopSave& spec = chapter().specShopRoomSaveDic[1];
    // One upgrade means n = 1: (14000 + 7200) × 1.2 = 25440, and for the clerk (16000 + 8000) ×
    // 1.2 = 28800.
    EXPECT_EQ(spec.serviceUpGold_new, 25440);
    EXPECT_FLOAT_EQ(spec.serviceTime, 8.82f);
    EXPECT_EQ(spec.ClerkUpGold_new, 28800);
    EXPECT_FLOAT_EQ(spec.clerkTime, 6.85f);
}

// Two hooks split the work: CheckShopRoom says whether the shops are done, and CheckBuildRote is
// the follow-up that is counted here. It runs only when an upgrade reaches level 30 and the first
// hook agrees.
TEST_F(ShopsTest, ReachingTheMaximumRunsTheCompletionCheck) {
    int checks = 0;
    bool shopsDone = false;
    PlayerDataMgr::Hooks().CheckShopRoom = [&] { return shopsDone; };
    PlayerDataMgr::Hooks().CheckBuildRote = [&] { ++checks; };
    slot(1).serviceLv = 28;
    slot(1).ClerkLv = 29;
    PlayerDataMgr::UpgradeShopSercice(1);  // 29 of 30
    EXPECT_EQ(checks, 0);
    PlayerDataMgr::UpgradeShopClerk(1);  // 30 of 30, but another shop is not done
    EXPECT_EQ(checks, 0);
    shopsDone = true;
    // The service goes from 29 to 30 while the hook now reports the shops as done, so both
    // conditions hold for the first time.
    PlayerDataMgr::UpgradeShopSercice(1);
    EXPECT_EQ(checks, 1);
    // The special shop also reaches 30 here, with the hook still agreeing, but its upgrade does
    // not start the check.
    chapter().specShopRoomSaveDic[1].serviceLv = 29;
    PlayerDataMgr::UpgradeSpecShopSercice(1);
    EXPECT_EQ(checks, 1);
}

// The slot is filled with values that differ from a new record, so that each reset below can be
// seen. The chapter loses the 3 stars the slot had added: 50 − 3 = 47.
TEST_F(ShopsTest, DemolitionTakesBackStarsAndGoods) {
    slot(2).AddSchoolStar = 3;
    slot(2).propDic[201] = ShopPropsSave(201);
    slot(2).ShopSavedIncome_new = 900;
    slot(2).serviceLv = 7;
    PlayerDataMgr::DestroyShopRoom(2);
    EXPECT_EQ(chapter().schoolStar, 47);
    EXPECT_EQ(slot(2).roomState, RoomState::Destroyed);
    EXPECT_EQ(slot(3).roomState, RoomState::WaitOpen);  // later, not open
    EXPECT_EQ(slot(1).roomState, RoomState::Open);
    EXPECT_TRUE(slot(2).propDic.empty());
    EXPECT_EQ(slot(2).shopRoomID, 0);
    EXPECT_EQ(slot(2).serviceLv, 1);
    EXPECT_EQ(slot(2).AddSchoolStar, 0);
    EXPECT_EQ(slot(2).ShopSavedIncome_new, 0);
    EXPECT_FALSE(chapter().curBuildComplete);

    testutil::LogCapture log;
    // Set back to true so that the refused call can be shown to leave the flag alone.
    chapter().curBuildComplete = true;
    // The slot is Destroyed by now, so the call is refused and the stars are not taken off a
    // second time.
    PlayerDataMgr::DestroyShopRoom(2);
    EXPECT_TRUE(log.HasError("店铺没有解锁"));
    EXPECT_EQ(chapter().schoolStar, 47);
    EXPECT_TRUE(chapter().curBuildComplete);
    PlayerDataMgr::DestroyShopRoom(8);
    EXPECT_TRUE(log.HasError("没找到该店铺"));
    log.Clear();
    PlayerDataMgr::DestroyShopRoom(1, 4);  // no chapter: silent
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ShopsTest, LookupsAndTheirMisses) {
    EXPECT_TRUE(PlayerDataMgr::IsShopRoomOpen(1));
    EXPECT_FALSE(PlayerDataMgr::IsShopRoomOpen(3));
    EXPECT_FALSE(PlayerDataMgr::IsShopRoomOpen(9));
    EXPECT_EQ(PlayerDataMgr::GetWaitOpenShop(), nullptr);  // open, open, locked
    // A slot under construction does not count as waiting either.
    slot(2).roomState = RoomState::Building;
    EXPECT_EQ(PlayerDataMgr::GetWaitOpenShop(), nullptr);
    // Slot 5 is added before slot 4, so the result shows that the lowest slot number wins and not
    // the order of insertion.
    chapter().shopRoomSaveDic[5].roomState = RoomState::WaitOpen;
    chapter().shopRoomSaveDic[4].roomState = RoomState::WaitOpen;
    EXPECT_EQ(PlayerDataMgr::GetWaitOpenShop(), &slot(4));

    // Thirty digits are beyond any 64-bit integer, hence the text form.
    PlayerDataMgr::SetShopRoomSavedRevenue(1, BigInteger("123456789012345678901234567890"));
    EXPECT_EQ(slot(1).ShopSavedIncome_new, BigInteger("123456789012345678901234567890"));

    testutil::LogCapture log;
    EXPECT_EQ(PlayerDataMgr::GetShopRoomData(1, 4), nullptr);
    EXPECT_TRUE(log.HasError("找不到商店数据:4:1"));
    EXPECT_EQ(PlayerDataMgr::GetShopRoomData(9), nullptr);  // a missing slot is silent
    // Only the missing chapter was logged.
    EXPECT_EQ(log.lines.size(), 1u);
    // The -1 stands for the current chapter, and the message shows it resolved: slot 9, chapter 2,
    // then the third argument 3. The special shop's message below leaves the slot out.
    PlayerDataMgr::UpgradeShopSercice(9, -1, 3);
    EXPECT_TRUE(log.HasError("找不到商店数据:9:2:3"));
    PlayerDataMgr::UpgradeSpecShopClerk(9, -1, 3);
    EXPECT_TRUE(log.HasError("找不到商店数据:2:3"));
    EXPECT_EQ(PlayerDataMgr::GetWaitOpenShop(4), nullptr);
    EXPECT_TRUE(log.HasError("为获取数据"));
    PlayerDataMgr::SetShopRoomSavedRevenue(9, 5);
    EXPECT_TRUE(log.HasError("没找到该店铺"));
}

TEST_F(ShopsTest, ChangesSurviveTheSaveFormat) {
    PlayerDataMgr::UnlockShopProp(1, 101);
    PlayerDataMgr::UpgradeShopSercice(1);
    PlayerDataMgr::UnlockSpecShopProp(1, 1);
    PlayerDataMgr::VendingPropUpAndUnlock(1002, 1);
    PlayerDataMgr::SetShopRoomSavedRevenue(2, BigInteger("98765432109876543210"));
    PlayerDataMgr::DestroyShopRoom(2);
    const PlayerData& p = *PlayerDataMgr::g_playerData;
    PlayerData back;
    ASSERT_TRUE(engine::serial::Deserialize(engine::serial::Serialize(p), back).ok());
    // Compares the whole graph, so a changed field that the format drops makes the test fail. The
    // next line uses at(), which throws if the chapter or slot is missing from the copy.
    EXPECT_EQ(back, p);
    EXPECT_EQ(back.chapterDic.at(2).shopRoomSaveDic.at(1).serviceUpGold_new, 7200);
}

}  // namespace
}  // namespace save::test
