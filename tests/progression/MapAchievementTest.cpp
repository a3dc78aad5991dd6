// The chapter completion rate: the per-kind maxima by chapter, the counted units, and the percentage text.
#include <gtest/gtest.h>

#include "progression/MapAchievementPanel.h"
#include "save/PlayerDataMgr.h"
#include "save/ShippedTables.h"
#include "tables/TableFamilies.h"

namespace {

using progression::MapAchievementPanel;
using save::PlayerDataMgr;

// The shipped tables are loaded once for the whole suite and only read by these tests. The save is
// different for each test, so it is dropped after every one.
class ChapterCompletion : public ::testing::Test {
protected:
    static void SetUpTestSuite() { save::test::LoadShippedTables(); }
    void TearDown() override { PlayerDataMgr::Reset(); }

    // Builds an open shop in which only the goods can fall short: level, service and clerk are set
    // high enough not to hold it back. The kind must have a service row, since the lookup is
    // dereferenced unchecked.
    static save::ShopRoomSave ShopWithMaxedGoods(int kind, int maxed) {
        save::ShopRoomSave s;
        s.shopIndex = kind;
        s.shopRoomID = kind;
        s.roomState = save::RoomState::Open;
        int n = 0;
        for (const auto& row : ShopProps_DataBase::GetArray(0, 2)) {
            s.propDic[row.PropId] = save::ShopPropsSave(row.PropId);
            // The first rows, as many as asked for, get their own maximum and the rest stay at
            // level 1. With 9 asked for, n runs from 0 to 8 for the maxed ones and the tenth row
            // gets 1.
            s.propDic[row.PropId].level = n++ < maxed ? row.MaxLevel : 1;
        }
        s.level = 10;
        const auto* service = ShopServiceData_DataBase::GetPropertyByID(kind, 2);
        s.serviceLv = service->MaxServiceLevel;
        s.ClerkLv = service->MaxClerkLv;
        return s;
    }
};

TEST_F(ChapterCompletion, MaximaFollowTheChapter) {
    using Check = int (*)(int, int&);
    // A maximum of -1 means that the chapter is not checked for that kind, as with the dormitories
    // in chapters 1 and 2.
    struct Case {
        const char* kind;
        Check check;
        int max1, max2, max4;
    };
    const Case cases[] = {
        {"dormitories", MapAchievementPanel::CheckLiveRoom, -1, -1, 0},
        {"canteen", MapAchievementPanel::CheckCanTingRoom, 1, 1, 0},
        {"promotion", MapAchievementPanel::CheckPromoteRoom, 2, 1, 1},
        {"vending", MapAchievementPanel::CheckVendingMachine, 1, 1, 1},
        {"desks", MapAchievementPanel::CheckCashCheck, 1, 1, 1},
        {"changing room", MapAchievementPanel::CheckChangeCloth, 1, 1, 0},
        {"library", MapAchievementPanel::CheckLibraryRoom, 0, 1, 0},
        {"shop street", MapAchievementPanel::CheckShopRoom, 0, 3, 2},
        {"special shop", MapAchievementPanel::CheckSpecShopRoom, 0, 1, 0},
        {"reception", MapAchievementPanel::CheckReception, 1, 1, 1},
    };
    for (const Case& c : cases)
        for (auto [chapter, expected] : {std::pair{1, c.max1}, {2, c.max2}, {4, c.max4}}) {
            if (expected < 0) continue;
            // No case expects -7, so a check that returns early for the absent chapter without
            // writing the maximum is caught.
            int max = -7;
            EXPECT_EQ(c.check(chapter, max), 0) << c.kind << " in a save without chapter " << chapter;
            EXPECT_EQ(max, expected) << c.kind << " in chapter " << chapter;
        }
}

TEST_F(ChapterCompletion, AChapterNotInTheSaveShowsZero) {
    save::test::BlankSave(1);
    EXPECT_EQ(MapAchievementPanel::Rate(3), 0.0f);
    EXPECT_EQ(MapAchievementPanel::RateText(MapAchievementPanel::Rate(3)), "0%");
}

TEST_F(ChapterCompletion, ThePercentageIsTruncatedAndClamped) {
    struct Case {
        float rate;
        const char* text;
    };
    // 0.999 is 99.9 percent and must read 99%, so a chapter shows 100% only when it is really
    // complete. Rates beyond either end, such as 1.5 and -0.1, stop at 100% and 0%.
    for (const Case c :
         {Case{0.999f, "99%"}, Case{0.5f, "50%"}, Case{1.0f, "100%"}, Case{1.5f, "100%"}, Case{-0.1f, "0%"}})
        EXPECT_EQ(MapAchievementPanel::RateText(c.rate), c.text) << c.rate;
}

TEST_F(ChapterCompletion, TwentyMaxedVendingProductsCountTwiceAgainstOne) {
    save::Chapter& c = save::test::BlankSave(2).chapterDic[2];
    // Emptied first, so that the twenty entries added below are the only ones counted.
    c.VendingMachineSave.propDic.clear();
    const int top = VendingPropsUnlock_DataBase::GetPropertyByID(1001, 2)->MaxLevel;
    for (int key = 1; key <= 20; ++key) {  // twenty entries of one product kind: the stand counts entries
        c.VendingMachineSave.propDic[key] = save::ShopPropsSave(1001);
        c.VendingMachineSave.propDic[key].level = top;
    }
    int max = 0;
    // Each full ten of maxed entries makes one unit: 20 / 10 = 2. The count may pass the maximum
    // of 1, as the check itself does not cap it.
    EXPECT_EQ(MapAchievementPanel::CheckVendingMachine(2, max), 2);
    EXPECT_EQ(max, 1);
    // One level short takes the last entry out of the count, and 19 / 10 in whole numbers is 1.
    c.VendingMachineSave.propDic[20].level = top - 1;
    EXPECT_EQ(MapAchievementPanel::CheckVendingMachine(2, max), 1) << "nineteen: one ten";
}

TEST_F(ChapterCompletion, ShopsNeedTenMaxedGoodsAndStopAtOneWaitingToOpen) {
    // With fewer than ten goods in the table, a shop could not reach ten maxed ones and the later
    // expectations would fail for want of data.
    if (ShopProps_DataBase::GetArrayLenth(2) < 10) GTEST_SKIP() << "fewer than ten goods shipped";
    save::Chapter& c = save::test::BlankSave(2).chapterDic[2];
    c.shopRoomSaveDic.clear();
    c.shopRoomSaveDic[1] = ShopWithMaxedGoods(1, 9);
    int max = 0;
    EXPECT_EQ(MapAchievementPanel::CheckShopRoom(2, max), 0) << "nine maxed goods";
    c.shopRoomSaveDic[1] = ShopWithMaxedGoods(1, 10);
    EXPECT_EQ(MapAchievementPanel::CheckShopRoom(2, max), 1);
    c.shopRoomSaveDic[2] = ShopWithMaxedGoods(2, 10);
    // Shops 2 and 3 are both fully maxed, so only the state can keep them out. If the waiting shop
    // were merely skipped, shop 3 would still count and the result would be 2. One shows that the
    // walk ends there.
    c.shopRoomSaveDic[2].roomState = save::RoomState::WaitOpen;
    c.shopRoomSaveDic[3] = ShopWithMaxedGoods(3, 10);
    EXPECT_EQ(MapAchievementPanel::CheckShopRoom(2, max), 1)
        << "the shop after the waiting one is not visited";
}

}  // namespace
