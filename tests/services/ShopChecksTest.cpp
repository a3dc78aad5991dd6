// The completion checks of the shops, the special shop and the vending stand.
#include <gtest/gtest.h>

#include "save/PlayerDataMgr.h"
#include "save/ShippedTables.h"
#include "services/ShopChecks.h"
#include "tables/TableFamilies.h"

namespace {

using save::PlayerDataMgr;

// Builds saves whose shops stand at their top levels, then takes away one thing at a time to see
// each check flip. FullShop reads the chapter-2 rows of the tables, so the fixture loads them once
// for the suite before a case runs. The player data is global and is reset after each case, so a
// case sees just the BlankSave it made itself.
class ShopChecks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { save::test::LoadShippedTables(); }
    void TearDown() override { PlayerDataMgr::Reset(); }

    // A shop of the kind with every goods and both tracks at their top level.
    static save::ShopRoomSave FullShop(int kind) {
        save::ShopRoomSave s;
        s.shopIndex = kind;
        s.InitShopRoomData(kind);
        s.roomState = save::RoomState::Open;
        // The goods ids come from the kind's own table row and each goods takes its own MaxLevel,
        // so these follow the tables when they change.
        for (int id : *Shops_DataBase::GetPropertyByID(kind, 2)->PropsId) {
            s.propDic[id] = save::ShopPropsSave(id);
            s.propDic[id].level = ShopProps_DataBase::GetPropertyByID(id, 2)->MaxLevel;
        }
        s.level = 10;
        const auto* row = ShopServiceData_DataBase::GetPropertyByID(kind, 2);
        s.serviceLv = row->MaxServiceLevel;
        s.ClerkLv = row->MaxClerkLv;
        return s;
    }
};

TEST_F(ShopChecks, ChapterTwoNeedsThreeFullShops) {
    save::Chapter& c = save::test::BlankSave(2).chapterDic[2];
    c.shopRoomSaveDic[1] = FullShop(1);
    c.shopRoomSaveDic[2] = FullShop(2);
    EXPECT_FALSE(services::CheckShopRoom()) << "two open shops";
    c.shopRoomSaveDic[3] = FullShop(3);
    EXPECT_TRUE(services::CheckShopRoom());
    c.shopRoomSaveDic[3].ClerkLv -= 1;
    EXPECT_FALSE(services::CheckShopRoom()) << "a clerk below its top level";
    // The shop is made whole again between the two failures, so each has a single cause: first one
    // clerk level, then one goods level.
    c.shopRoomSaveDic[3] = FullShop(3);
    c.shopRoomSaveDic[3].propDic.begin()->second.level -= 1;
    EXPECT_FALSE(services::CheckShopRoom()) << "a goods below its top level";
}

TEST_F(ShopChecks, TheVendingStandNeedsTenProductsAtTheirTopLevel) {
    save::Chapter& c = save::test::BlankSave(2).chapterDic[2];
    c.VendingMachineSave.propDic.clear();
    // Ids 1001 to 1009 are nine products at their maximum, so the first refusal can only come from
    // the count.
    for (int id = 1001; id <= 1009; ++id) {
        c.VendingMachineSave.propDic[id] = save::ShopPropsSave(id);
        c.VendingMachineSave.propDic[id].level =
            VendingPropsUnlock_DataBase::GetPropertyByID(id, 2)->MaxLevel;
    }
    EXPECT_FALSE(services::CheckVendingMachine()) << "nine products";
    // Now the count is ten and the level of 1010 alone holds the check back.
    c.VendingMachineSave.propDic[1010] = save::ShopPropsSave(1010);
    EXPECT_FALSE(services::CheckVendingMachine()) << "the tenth at level 1";
    c.VendingMachineSave.propDic[1010].level =
        VendingPropsUnlock_DataBase::GetPropertyByID(1010, 2)->MaxLevel;
    EXPECT_TRUE(services::CheckVendingMachine());
}

TEST_F(ShopChecks, TheSpecialShopCheckByChapter) {
    save::test::BlankSave(2);
    EXPECT_FALSE(services::CheckSpecShopRoom()) << "no special shop built";
    // Clears the chapter-2 data, so the result for chapter 4 rests on its own save.
    PlayerDataMgr::Reset();
    save::test::BlankSave(4);
    EXPECT_TRUE(services::CheckSpecShopRoom()) << "chapter 4 has none to upgrade";
}

}  // namespace
