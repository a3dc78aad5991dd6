// A chapter-2 campus with every kind of earning room open at various levels: its tuition, service times,
// room incomes and income per minute against figures worked out by hand from the shipped tables.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LogCapture.h"
#include "ShippedTables.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

// Chapter 2:
// - classrooms: kind 1 at level 23 (time level 6, 5 seats), kind 2 at level 10 (time level 0, 3 seats),
//   kind 3 at level 1 with its study time upgraded past its shortest lesson (time level 20, 2 seats), and
//   a waiting kind-4 plot;
// - dormitory 1 at time level 6 with 4 beds, furniture 1001 at level 3 and 1002 at level 2;
// - the canteen at time level 6 with 3 seats, food 1001 at level 2 and 1002 at level 4;
// - shop 1 (kind 1) with goods 101 at level 3 and 102 at level 1, service level 5 and clerk level 3; shop
//   slot 2 waiting;
// - the special shop with goods 1 at level 2 and clerk level 2;
// - the library earning 300 a seat on 4 seats in 10 s;
// - reception desk 1 with two cashiers and the changing room with one locker.
class CampusFiguresTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }

    void SetUp() override {
        PlayerData& p = BlankSave(2);
        Chapter& c = p.chapterDic[2];

        PutClassRoom(c, 1, 1, 23, 6, 5, RoomState::Open);
        PutClassRoom(c, 2, 2, 10, 0, 3, RoomState::Open);
        PutClassRoom(c, 3, 3, 1, 20, 2, RoomState::Open);
        PutClassRoom(c, 4, 4, 1, 1, 1, RoomState::WaitOpen);

        LiveRoomSave dorm;
        dorm.roomState = RoomState::Open;
        dorm.liveTimeLevel = 6;
        dorm.unlockSitCount = 4;
        dorm.liveRoomItemDic[1].itemLevel = 3;
        dorm.liveRoomItemDic[2].itemLevel = 2;
        c.liveRoomSaveDic[1] = dorm;

        CanTingRoomSave canteen;
        canteen.roomState = RoomState::Open;
        canteen.canTingTimeLevel = 6;
        canteen.unlockSitCount = 3;
        canteen.foodRoomItemDic.emplace();
        (*canteen.foodRoomItemDic)[1].itemLevel = 2;
        (*canteen.foodRoomItemDic)[2].itemLevel = 4;
        c.cantingRoomSaveDic[1] = canteen;

        // The shops are grown through the access point; the shop facility recomputes a sale's income after
        // a goods change, as done here at the end.
        c.shopRoomSaveDic[1].InitShopRoomData(1);
        c.shopRoomSaveDic[1].roomState = RoomState::Open;
        PlayerDataMgr::UnlockShopProp(1, 101);
        PlayerDataMgr::UpgradeShopProp(1, 101);
        PlayerDataMgr::UpgradeShopProp(1, 101);
        PlayerDataMgr::UnlockShopProp(1, 102);
        for (int i = 0; i < 4; ++i) PlayerDataMgr::UpgradeShopSercice(1);
        for (int i = 0; i < 2; ++i) PlayerDataMgr::UpgradeShopClerk(1);
        c.shopRoomSaveDic[1].ComputeShopIncome();
        c.shopRoomSaveDic[2].InitShopRoomData(2);
        c.shopRoomSaveDic[2].roomState = RoomState::WaitOpen;
        c.shopRoomSaveDic[2].ShopIncome_new = 999999;

        c.specShopRoomSaveDic[1].InitShopRoomData(1);
        c.specShopRoomSaveDic[1].roomState = RoomState::Open;
        PlayerDataMgr::UnlockSpecShopProp(1, 1);
        PlayerDataMgr::UpgradeSpecShopProp(1, 1);
        PlayerDataMgr::UpgradeSpecShopClerk(1);
        c.specShopRoomSaveDic[1].ComputeShopIncome();

        LibraryRoomSave library;
        library.roomState = RoomState::Open;
        library.Income_new = 300;
        library.unlockSeatCount = 4;
        library.nowServerTime = 10;
        c.libraryRoomSaveDic[1] = library;

        CashCheckSave desk = CashCheckSave::New();
        desk.cashCheckItemList.resize(2);
        desk.cashCheckItemList[0].serverTimeLev = 12;
        desk.cashCheckItemList[1].serverTimeLev = 70;
        c.cashCheckSaveDic[1] = desk;
        ChangeClothSave lockers = ChangeClothSave::New();
        lockers.changeClothItemSaveList.resize(1);
        lockers.changeClothItemSaveList[0].serverTimeLev = 30;
        c.changeClothSaveDic[1] = lockers;
    }
    void TearDown() override { PlayerDataMgr::Reset(); }

    Chapter& chapter() { return PlayerDataMgr::g_playerData->chapterDic[2]; }
};

TEST_F(CampusFiguresTest, TuitionServiceTimesAndIncomesOfEveryRoom) {
    // Tuition. Kind 1: base 200; stage 1 adds 34 a level and 204 at level 10, stage 2 adds 53 and 318, stage
    // 3 adds 82: 200 + (204 + 9 x 34) + (318 + 9 x 53) + 3 x 82. Kind 2: 520 + 528 + 9 x 88. Kind 3: 1352 +
    // 230.
    EXPECT_EQ(PlayerDataMgr::GetClassRoomTuition(1, 1), 1751);
    EXPECT_EQ(PlayerDataMgr::GetClassRoomTuition(2, 2), 1840);
    EXPECT_EQ(PlayerDataMgr::GetClassRoomTuition(3, 3), 1582);

    // Lessons: 9 - 0.36 x 6 = 6.84 is under kind 1's shortest lesson, 7.2 s; 10 s untouched; kind 3's
    // 11 - 0.44 x 20 = 2.2 is under its shortest, 8.8 s.
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(1, 1), 7.2);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(2, 2), 10.0);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(3, 3), 8.8);
    // Dormitory: 24 - 0.8 x 5 = 20 s; canteen: 16 - 0.4 x 5 = 14 s.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetLiveRoomSleepTime(1), 20.0f);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetCanTingSeverTime(1), 14.0f);
    // Cashiers: 4 - 0.057 x 12 = 3.316; 4 - 0.057 x 70 falls under a second. Locker: 5 - 0.071 x 30 = 2.87.
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetCashierEffiency(1, 0), 3.3);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetCashierEffiency(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetLockerEffiency(0), 2.9);

    // A stay: furniture 1001 at level 3 pays 240, 1002 at level 2 pays 216. A meal: food 1001 at level 2
    // pays 162, 1002 at level 4 pays 369.
    EXPECT_EQ(PlayerDataMgr::GetDormRevenue(1), 456);
    EXPECT_EQ(PlayerDataMgr::GetCanTingRevenue(1), 531);
    // A sale at shop 1: goods 101 at level 3 (288) and 102 at level 1 (248); browsing 8 - 0.15 x 4, checkout
    // 6 - 0.12 x 2. The special shop: goods 1 at level 2 (1344), browsing 9, checkout 7 - 0.15.
    const ShopRoomSave& shop = chapter().shopRoomSaveDic[1];
    EXPECT_EQ(shop.propDic.at(101).level, 3);
    EXPECT_EQ(shop.ShopIncome_new, 536);
    EXPECT_FLOAT_EQ(shop.serviceTime, 7.4f);
    EXPECT_FLOAT_EQ(shop.clerkTime, 5.76f);
    const SpecShopSave& special = chapter().specShopRoomSaveDic[1];
    EXPECT_EQ(special.ShopIncome_new, 1344);
    EXPECT_FLOAT_EQ(special.serviceTime, 9.0f);
    EXPECT_FLOAT_EQ(special.clerkTime, 6.85f);

    // The sign-up revenue of the open classrooms of kinds 1, 2 and 3: 20 + 40 + 60.
    EXPECT_EQ(PlayerDataMgr::GetCashCheckRevenue(1000), 1120);
}

TEST_F(CampusFiguresTest, IncomePerMinuteAddsEveryOpenRoom) {
    // Every coefficient of the shipped tuning is 1; each factor is truncated to thousandths.
    const BigInteger classrooms = 72955     // 1751 x 5 x 60/7.2, the shortest lesson (8.333)
                                  + 33120   // 1840 x 3 x 60/10 (6)
                                  + 21572;  // 1582 x 2 x 60/8.8, the shortest lesson (6.818)
    const BigInteger dormitory = 1368;      // 456 x 4 x 60/(2 x 20 + 40) (0.75)
    const BigInteger canteen = 1991;        // 531 x 60/(2 x 14 + 20) x 3 seats (3.75)
    const BigInteger shops = 745;           // 536 x 60/(7.4 + 5.76 + 30) (1.39); slot 2 waits
    const BigInteger library = 2400;        // 300 x 4 x 60/(10 + 20)
    const BigInteger specialShop = 1757;    // 1344 x 60/(9 + 6.85 + 30) (1.308)
    EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(),
              classrooms + dormitory + canteen + shops + library + specialShop);
    EXPECT_EQ(PlayerDataMgr::GetTotalRevenue(), 135908);
}

TEST_F(CampusFiguresTest, ARoomThatWouldServeInNoTimeIsLeftOutOfTheIncomeAndLogged) {
    struct Case {
        const char* room;
        std::function<void()> bend;
        std::int64_t without;  // the room's term in the full income
    };
    const Case cases[] = {
        // 2 x -20 + 40
        {"dormitory",
         [] {
             LiveRoomBase_2_Data::DataArray[0].LimitSleepTime = -20.0f;
             LiveRoomServerTime_2_Data::DataArray[0].ServerTime1 = -20.0f;
         },
         1368},
        // 2 x -10 + 20
        {"canteen",
         [] {
             CanTingBase_2_Data::DataArray[0].LimitSleepTime = -10.0f;
             CanTingServiceData_2_Data::DataArray[0].ServerTime1 = -10.0f;
         },
         1991},
        {"shop",
         [this] {
             chapter().shopRoomSaveDic[1].serviceTime = -20.0f;
             chapter().shopRoomSaveDic[1].clerkTime = -10.0f;
         },
         745},
        {"library", [this] { chapter().libraryRoomSaveDic[1].nowServerTime = -20.0f; }, 2400},
        {"special shop",
         [this] {
             chapter().specShopRoomSaveDic[1].serviceTime = -40.0f;
             chapter().specShopRoomSaveDic[1].clerkTime = 0.0f;
         },
         1757},
    };
    for (const Case& c : cases) {
        SetUp();
        Bend dormBase(LiveRoomBase_2_Data::DataArray[0]);
        Bend dormTime(LiveRoomServerTime_2_Data::DataArray[0]);
        Bend canteenBase(CanTingBase_2_Data::DataArray[0]);
        Bend canteenTime(CanTingServiceData_2_Data::DataArray[0]);
        c.bend();
        testutil::LogCapture log;
        EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(), 135908 - c.without) << c.room;
        EXPECT_TRUE(log.HasError("除数为0")) << c.room;
    }
}

}  // namespace
}  // namespace save::test
