// Room look-ups, open counts, limits and the shared room figures, over a small campus and the shipped tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "LogCapture.h"
#include "ShippedTables.h"
#include "save/PlayerDataMgr.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

// A chapter-1 campus: classrooms open at various levels behind a waiting plot, two dormitories, the canteen,
// a reception desk with two cashiers and the changing room with two lockers.
class RoomsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }

    void SetUp() override {
        PlayerData& p = BlankSave(1);
        Chapter& c = p.chapterDic[1];

        auto classroom = [&](int slot, int kind, int lev, int timeLev, RoomState state) {
            ClassRoomSave r(kind, state);
            r.classRoomLev = lev;
            r.classRoomServerTimeLev = timeLev;
            c.classRoomSaveDic[slot] = r;
        };
        classroom(1, 1, 15, 5, RoomState::Open);
        classroom(2, 2, 100, 3, RoomState::Open);
        classroom(3, 3, 1, 1, RoomState::WaitOpen);
        classroom(4, 4, 1, 1, RoomState::Locked);

        LiveRoomSave dorm1;
        dorm1.roomState = RoomState::Open;
        dorm1.liveTimeLevel = 11;
        dorm1.liveRoomItemDic[1].itemLevel = 2;  // furniture 1001 at level 2
        dorm1.liveRoomItemDic[2].itemLevel = 3;  // furniture 1002 at level 3
        c.liveRoomSaveDic[1] = dorm1;
        LiveRoomSave dorm2;
        dorm2.roomState = RoomState::WaitOpen;
        dorm2.liveTimeLevel = 25;
        c.liveRoomSaveDic[2] = dorm2;

        CanTingRoomSave canteen;
        canteen.roomState = RoomState::Open;
        canteen.canTingTimeLevel = 11;
        canteen.foodRoomItemDic.emplace();
        (*canteen.foodRoomItemDic)[1].itemLevel = 3;  // food 1001 at level 3
        (*canteen.foodRoomItemDic)[2].itemLevel = 1;  // food 1002 at level 1
        c.cantingRoomSaveDic[1] = canteen;

        CashCheckSave desk = CashCheckSave::New();
        desk.cashCheckItemList.resize(2);
        desk.cashCheckItemList[0].serverTimeLev = 10;
        desk.cashCheckItemList[1].serverTimeLev = 60;
        c.cashCheckSaveDic[1] = desk;

        ChangeClothSave lockers = ChangeClothSave::New();
        lockers.changeClothItemSaveList.resize(2);
        lockers.changeClothItemSaveList[0].serverTimeLev = 0;
        lockers.changeClothItemSaveList[1].serverTimeLev = 20;
        c.changeClothSaveDic[1] = lockers;

        LibraryRoomSave library;
        library.level = 100;
        library.roomState = RoomState::WaitOpen;
        c.libraryRoomSaveDic[1] = library;
    }
    void TearDown() override { PlayerDataMgr::Reset(); }

    Chapter& chapter() { return PlayerDataMgr::g_playerData->chapterDic[1]; }
};

TEST_F(RoomsTest, FiguresOfTheCampusMatchTheShippedTables) {
    // Study time: kind 1 is 6 s less 0.36 s per time level down to 4.8 s, kind 2 is 6.8 s less 0.408 s.
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(1, 1), 4.8);  // 6 - 1.8 is under the 4.8 s floor
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(2, 2), 5.6);  // 6.8 - 1.224 = 5.576
    // Dormitory 1: 24 s less 0.8 s a level from level 1, never under its 8 s floor.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetLiveRoomSleepTime(1), 16.0f);  // 24 - 0.8 x 10
    chapter().liveRoomSaveDic[1].liveTimeLevel = 1;
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetLiveRoomSleepTime(1), 24.0f);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetLiveRoomSleepTime(2), 8.0f);  // 24 - 19.2 raised to the floor
    // Canteen 1: 16 s less 0.4 s a level, floor 6 s.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetCanTingSeverTime(1), 12.0f);
    // Meals: food 1001 level 3 pays 5, food 1002 level 1 pays 4; stays: 1001 level 2 pays 4, 1002 level 3
    // pays 8.
    EXPECT_EQ(PlayerDataMgr::GetCanTingRevenue(1), 9);
    EXPECT_EQ(PlayerDataMgr::GetDormRevenue(1), 12);
    EXPECT_EQ(PlayerDataMgr::GetDormRevenue(2), 0);
    // Reception desk 1: both slots 4 s less 0.057 s a level, from level 0, at least 1 s.
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetCashierEffiency(1, 0), 3.4);  // 4 - 0.57
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetCashierEffiency(1, 1), 1.0);  // 4 - 3.42 raised to 1
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetCashierEffiency(1, 2), 0.0);  // not unlocked
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetCashierEffiency(1, 5), 0.0);
    // Lockers: 5 s less 0.071 s a level.
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetLockerEffiency(0), 5.0);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetLockerEffiency(1), 3.6);  // 5 - 1.42
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetLockerEffiency(2), 0.0);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetLockerEffiency(3), 0.0);
    // Chapter 1 limits.
    EXPECT_EQ(PlayerDataMgr::GetMaxRoomCount(RoomType::ClassRoom), 8);
    EXPECT_EQ(PlayerDataMgr::GetMaxRoomCount(RoomType::LiveRoom), 6);
    EXPECT_EQ(PlayerDataMgr::GetMaxRoomCount(RoomType::ShopRoom, 2), 4);
}

TEST_F(RoomsTest, TeachersAndHooksBendTheStudyTimeAndTheMealPayment) {
    // A study-time skill of -25 % on a 12 s lesson cut by 0.5 s at time level 4: (12 - 2) x 0.75.
    auto& row = ClassRoomStudyTime_1_Data::DataArray[0];
    const auto saved = row;
    row.StudyTime = 12.0f;
    row.ReduceTime = 0.5f;
    row.LimitTime = 4.0f;
    chapter().classRoomSaveDic[1].classRoomServerTimeLev = 4;
    PlayerDataMgr::SetTeacherSkillBonusValue(TeacherSkill::classRoomStudyTimeProb_ar, -25.0f, 1);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(1, 1), 7.5);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(2, 2), 5.6);  // kind 2 has no such teacher
    // A reduction past the shortest lesson stops there, before the teachers' share: 4 x 0.75, where
    // (12 - 15) x 0.75 would make the lesson negative.
    chapter().classRoomSaveDic[1].classRoomServerTimeLev = 30;
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(1, 1), 3.0);
    chapter().classRoomSaveDic[1].classRoomServerTimeLev = 16;  // 12 - 8 is the shortest lesson itself
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(1, 1), 3.0);
    chapter().classRoomSaveDic[1].classRoomServerTimeLev = 15;
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(1, 1), 3.4);  // 4.5 x 0.75 = 3.375
    row = saved;

    PlayerDataMgr::Hooks().FruitSkillCanTingRevenue = [](std::int32_t, const BigInteger& v) { return v * 3; };
    EXPECT_EQ(PlayerDataMgr::GetCanTingRevenue(1), 27);

    // A cashier whose second slot serves in 3 s less 0.4 s a level, at level 6, is raised to 1 s.
    auto& desk = CashCheckUpgrade_1_Data::DataArray[0];
    const auto savedDesk = desk;
    desk.ServerTime2 = 3.0f;
    desk.ReduceTime2 = 0.4f;
    chapter().cashCheckSaveDic[1].cashCheckItemList[1].serverTimeLev = 6;
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetCashierEffiency(1, 1), 1.0);
    chapter().cashCheckSaveDic[1].cashCheckItemList[1].serverTimeLev = 4;
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetCashierEffiency(1, 1), 1.4);
    desk = savedDesk;
}

TEST_F(RoomsTest, StagesCountsAndOpenTests) {
    chapter().classRoomSaveDic[1].classRoomLev = 100;
    EXPECT_EQ(PlayerDataMgr::GetClassRoomStage(1), 11);  // no upper cap
    EXPECT_EQ(PlayerDataMgr::GetClassRoomStage(2), 11);
    chapter().classRoomSaveDic[1].classRoomLev = 9;
    EXPECT_EQ(PlayerDataMgr::GetClassRoomStage(1), 1);
    EXPECT_EQ(PlayerDataMgr::GetClassRoomStage(9), 1);    // missing
    EXPECT_EQ(PlayerDataMgr::GetLibraryRoomStage(), 10);  // level 100 is capped
    chapter().libraryRoomSaveDic[1].level = 35;
    EXPECT_EQ(PlayerDataMgr::GetLibraryRoomStage(), 4);
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(9, 1), 10.0);    // no record
    EXPECT_DOUBLE_EQ(PlayerDataMgr::GetClassRoomStudyTime(1, 999), 10.0);  // no row

    EXPECT_EQ(PlayerDataMgr::GetLiveRoomUnlockCount(-1), 1);
    EXPECT_EQ(PlayerDataMgr::GetLiveRoomDataCount(), 2);
    EXPECT_EQ(PlayerDataMgr::GetCanTingRoomUnlockCount(-1), 1);
    EXPECT_EQ(PlayerDataMgr::GetClassRoomCount(), 4);
    EXPECT_EQ(PlayerDataMgr::GetLibraryOpenCount(), 1);
    EXPECT_FALSE(PlayerDataMgr::IsLibraryRoomOpened());
    EXPECT_TRUE(PlayerDataMgr::IsClassRoomOpened(2));
    EXPECT_FALSE(PlayerDataMgr::IsClassRoomOpened(3));
    EXPECT_TRUE(PlayerDataMgr::CanTingRoomOpen(1));
    EXPECT_FALSE(PlayerDataMgr::CanTingRoomOpen(2));
    EXPECT_FALSE(PlayerDataMgr::IsPromoteOpen(1));
    chapter().promoteSaveDic[1] = PromoteSave{};
    EXPECT_TRUE(PlayerDataMgr::IsPromoteOpen(1));  // whatever its state
}

TEST_F(RoomsTest, ClassroomOfAKindStopsAtAWaitingPlotOfAnother) {
    EXPECT_EQ(PlayerDataMgr::GetClassRoomData_ToRoomId(2), &chapter().classRoomSaveDic[2]);
    EXPECT_EQ(PlayerDataMgr::GetClassRoomData_ToRoomId(3), nullptr);  // its own plot waits: passed over
    EXPECT_EQ(PlayerDataMgr::GetClassRoomData_ToRoomId(4), nullptr);  // behind the waiting kind-3 plot
    chapter().classRoomSaveDic[4].roomState = RoomState::Open;
    EXPECT_EQ(PlayerDataMgr::GetClassRoomData_ToRoomId(4), nullptr);
    chapter().classRoomSaveDic[3].roomState = RoomState::Locked;
    EXPECT_EQ(PlayerDataMgr::GetClassRoomData_ToRoomId(4), &chapter().classRoomSaveDic[4]);
}

TEST_F(RoomsTest, MissesLogAndGiveNothing) {
    struct Case {
        const char* name;
        std::function<bool()> missed;
        engine::log::Level level;
        const char* line;  // empty: no log
    };
    const Case cases[] = {
        {"desks", [] { return !PlayerDataMgr::GetCashCheckDataDic(7); }, engine::log::Level::Error,
         "找不到收银台数据"},
        {"changing rooms", [] { return !PlayerDataMgr::GetChangeClothDataList(7, 2); },
         engine::log::Level::Error, "找不到更衣室数据:7:2"},
        {"changing room", [] { return !PlayerDataMgr::GetChangeClothData(5, 1, 3); },
         engine::log::Level::Error, "找不到更衣室数据:1:3"},
        {"classroom kind", [] { return !PlayerDataMgr::GetClassRoomData_ToRoomId(6, 7); },
         engine::log::Level::Info, "找不到教室数据:6"},
        {"dormitories", [] { return !PlayerDataMgr::GetLiveRoomDataList(7, 1); }, engine::log::Level::Error,
         "找不到宿舍数据:7:1"},
        {"dormitory", [] { return !PlayerDataMgr::GetLiveRoomData(9, 1, 0); }, engine::log::Level::Error,
         "找不到宿舍数据:1:0"},
        {"canteens", [] { return !PlayerDataMgr::GetCanTingRoomDataList(7, 1); }, engine::log::Level::Error,
         "找不到餐厅数据:7:1"},
        {"special shops", [] { return !PlayerDataMgr::GetSpecShopRoomDataList(7); },
         engine::log::Level::Error, "找不到特殊商店数据:7"},
        {"stations", [] { return !PlayerDataMgr::GetPromoteDataList(7, 1); }, engine::log::Level::Error,
         "找不到进阶台数据:7:1"},
        {"station", [] { return !PlayerDataMgr::GetPromoteData(4, 1, 2); }, engine::log::Level::Error,
         "找不到进阶台数据:4:1:2"},
        {"offices", [] { return !PlayerDataMgr::GetOfficeRoomDataList(7, 1); }, engine::log::Level::Error,
         "找不到办公室数据:7:1"},
        {"type", [] { return PlayerDataMgr::GetMaxRoomCount(static_cast<RoomType>(4)) == 0; },
         engine::log::Level::Error, "读取数据出错"},
        {"cashier of no desk", [] { return PlayerDataMgr::GetCashierEffiency(5, 3) == 0; },
         engine::log::Level::Info, "##不包含值3"},
        {"desk list", [] { return !PlayerDataMgr::GetCashCheckDataList(5); }, engine::log::Level::Info, ""},
        {"canteen", [] { return !PlayerDataMgr::GetCanTingRoomData(1, 7); }, engine::log::Level::Info, ""},
        {"training", [] { return !PlayerDataMgr::GetTrainRoomData(); }, engine::log::Level::Info, ""},
        {"office", [] { return !PlayerDataMgr::GetOfficeRoomData(1); }, engine::log::Level::Info, ""},
        {"count", [] { return PlayerDataMgr::GetSpecShopRoomUnlockCount(7) == 0; }, engine::log::Level::Error,
         "找不到特殊商店数据:7"},
    };
    for (const Case& c : cases) {
        testutil::LogCapture log;
        EXPECT_TRUE(c.missed()) << c.name;
        if (*c.line)
            EXPECT_TRUE(log.Has(c.level, c.line)) << c.name;
        else
            EXPECT_TRUE(log.Lines().empty()) << c.name;
    }
}

}  // namespace
}  // namespace save::test
