// Tuition, study rolls, admissions, evaluations, the income per minute and the small settings, over a small
// chapter-1 campus and the shipped tables.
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

// Integer draws return the chosen value whatever the range, and the bounds asked for are kept so a
// test can check them. Nothing forces the value inside the range, so a test must pick one that a
// real draw could give.
class FixedRandom final : public core::IRandom {
public:
    explicit FixedRandom(int v) : value(v) {}
    int Range(int min, int max) override {
        lastMin = min;
        lastMax = max;
        return value;
    }
    float Range(float min, float) override { return min; }
    int value;
    int lastMin = 0, lastMax = 0;
};

// Chapter 1: classroom kind 1 at level 15 (4 seats), kind 2 at level 100 (2 seats), a waiting kind-3 plot,
// dormitory 1 open (3 beds) and dormitory 2 waiting, the canteen open (2 seats), the library waiting.
class EconomyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }

    void SetUp() override {
        PlayerData& p = BlankSave(1);
        Chapter& c = p.chapterDic[1];
        // After the level come the lesson-time level and the seats, 5 and 4 here. The income test
        // counts on both, in 6 - 0.36 x 5 and in 31 x 4.
        PutClassRoom(c, 1, 1, 15, 5, 4, RoomState::Open);
        PutClassRoom(c, 2, 2, 100, 3, 2, RoomState::Open);
        PutClassRoom(c, 3, 3, 1, 1, 1, RoomState::WaitOpen);

        LiveRoomSave dorm;
        dorm.roomState = RoomState::Open;
        dorm.liveTimeLevel = 11;
        dorm.unlockSitCount = 3;
        dorm.liveRoomItemDic[1].itemLevel = 2;
        dorm.liveRoomItemDic[2].itemLevel = 3;
        c.liveRoomSaveDic[1] = dorm;
        // The map holds its own copy, so changing the local afterwards gives dormitory 2 the same
        // fittings in a waiting state and leaves dormitory 1 open.
        dorm.roomState = RoomState::WaitOpen;
        c.liveRoomSaveDic[2] = dorm;

        CanTingRoomSave canteen;
        canteen.roomState = RoomState::Open;
        canteen.canTingTimeLevel = 11;
        canteen.unlockSitCount = 2;
        // The item map is optional, so it must be created before the lines below dereference it.
        canteen.foodRoomItemDic.emplace();
        (*canteen.foodRoomItemDic)[1].itemLevel = 3;
        (*canteen.foodRoomItemDic)[2].itemLevel = 1;
        c.cantingRoomSaveDic[1] = canteen;

        LibraryRoomSave library;
        library.roomState = RoomState::WaitOpen;
        library.Income_new = 50;
        library.unlockSeatCount = 2;
        library.nowServerTime = 10;
        c.libraryRoomSaveDic[1] = library;
    }
    // The save and the hooks sit in the manager's static state and outlast the fixture; a hook
    // that captures a test's locals by reference must not be called after that test ends.
    void TearDown() override { PlayerDataMgr::Reset(); }

    Chapter& chapter() { return PlayerDataMgr::g_playerData->chapterDic[1]; }
};

// A promotion level takes the promotion instead of the usual increase: level 9 pays 6 + 9 x 1 =
// 15, level 10 pays 15 + 6 = 21 and level 15 pays 21 + 5 x 2 = 31. Level 120 pays the same 2346 as
// level 100.
TEST_F(EconomyTest, TuitionOfTheShippedClassroomsByLevel) {
    struct Case {
        int slot, kind, level;
        int tuition;
    };
    // Kind 1: base 6, stage increases 1, 2, 3 ... promotions 6, 12, 18 ...; kind 2: base 12.
    const Case cases[] = {{1, 1, 1, 7},      {1, 1, 9, 15},     {1, 1, 10, 21},   {1, 1, 15, 31},
                          {1, 1, 100, 2346}, {1, 1, 120, 2346}, {2, 2, 100, 4782}};
    for (const Case& c : cases) {
        chapter().classRoomSaveDic[c.slot].classRoomLev = c.level;
        EXPECT_EQ(PlayerDataMgr::GetClassRoomTuition(c.slot, c.kind), c.tuition) << c.kind << "@" << c.level;
    }
}

TEST_F(EconomyTest, TuitionGrowsPerLevelAndJumpsAtEachStage) {
    Bend basic(ClassRoomBasic_1_Data::DataArray[0]);
    Bend stage0(ClassRoomStage_1_Data::DataArray[0]);
    Bend stage1(ClassRoomStage_1_Data::DataArray[1]);
    // Round numbers make the steps visible: 100 + 9 x 10 = 190, then 50 more at level 10 = 240,
    // then 9 x 20 more up to level 19 = 420. The other tests expect the shipped figures in these
    // shared rows, so the edits must not outlive this test.
    basic->BasicTuition = 100;
    stage0->IncreaseTuition = 10;
    stage0->PromoteTuition = 50;
    stage1->IncreaseTuition = 20;
    for (auto [level, tuition] : {std::pair{1, 110}, {9, 190}, {10, 240}, {11, 260}, {19, 420}}) {
        chapter().classRoomSaveDic[1].classRoomLev = level;
        EXPECT_EQ(PlayerDataMgr::GetClassRoomTuition(1, 1), tuition) << level;
    }
}

// The expected terms are whole numbers cut from rates already cut to three decimals: the dormitory
// gives 29 (36 x 0.833 = 29.988), not 30, and the first classroom 1549 (124 x 12.499 = 1549.876),
// not 1550. Rounding instead would change the total.
TEST_F(EconomyTest, IncomePerMinuteOfTheCampus) {
    // Dormitory: 12 gold a stay x 3 beds x 60/(2 x 16 + 40) -> 36 x 0.833 = 29.
    // Canteen: 9 gold a meal x (60/(2 x 12 + 20) x 2 seats = 2.727) = 24.
    // Classrooms: 31 x 4 x 60/4.8 (6 - 0.36 x 5 = 4.2 is under the shortest lesson; 12.499) = 1549 and
    // 4782 x 2 x 60/5.576 (10.760) = 102908.
    // Library, counted while it waits: 50 x 2 x 60/30 = 200.
    EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(), 29 + 24 + 1549 + 102908 + 200);
    EXPECT_EQ(PlayerDataMgr::GetTotalRevenue(), 104710);

    // A waiting canteen earns nothing; the library's term stays whatever its state.
    chapter().cantingRoomSaveDic[1].roomState = RoomState::WaitOpen;
    chapter().classRoomSaveDic.erase(2);
    EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(), 29 + 1549 + 200);

    // The bonus calculator's revenues replace the rooms' own figures.
    PlayerDataMgr::Hooks().FruitSkillClassRoomRevenue = [](std::int32_t, std::int32_t) {
        return BigInteger(0);
    };
    // The replaced figure is for one bed: 24 x 3 beds = 72. The classroom revenue of 0 removes the
    // 1549, the canteen still waits, and the library keeps its 200, so 259 is left.
    PlayerDataMgr::Hooks().FruitSkillLiveRoomRevenue = [](std::int32_t) { return BigInteger(24); };
    EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(), 59 + 200);  // 72 x 0.833
}

TEST_F(EconomyTest, AnEmptyCampusReportsFiveThousand) {
    // The 5000 is returned in place of a sum of 0, and also when the chapter does not exist.
    chapter() = Chapter{};
    EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(), 5000);
    PlayerDataMgr::g_playerData->chapterDic.clear();
    EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(), 5000);
}

TEST_F(EconomyTest, LessonsInTheIncomeLastAtLeastTheirShortestTime) {
    chapter().classRoomSaveDic.erase(2);
    chapter().cantingRoomSaveDic.clear();
    chapter().liveRoomSaveDic.clear();
    chapter().libraryRoomSaveDic.clear();
    // Time level 20 cuts 6 s by 7.2 s; the lesson keeps its 4.8 s: 124 x 60/4.8 (12.499).
    chapter().classRoomSaveDic[1].classRoomServerTimeLev = 20;
    EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(), 1549);

    // Without a shortest time the lesson would last no time at all: the classroom is left out, and logged.
    Bend row(ClassRoomStudyTime_1_Data::DataArray[0]);
    // 6 - 7.2 is negative, so with the limit at 0 the lesson time becomes 0; the classroom is
    // skipped, the sum stays 0 and the 5000 of an empty campus comes back.
    row->LimitTime = 0;
    testutil::LogCapture log;
    EXPECT_EQ(PlayerDataMgr::CalculatingTuitionBenefits(), 5000);
    EXPECT_TRUE(log.HasError("除数为0"));
}

TEST_F(EconomyTest, StudyRolls) {
    // Kind 1 at level 15 is stage 2, a sure pass; level 55 is stage 6, 98 %.
    EXPECT_EQ(PlayerDataMgr::GetStudyRate(1, 1), 100);
    chapter().classRoomSaveDic[1].classRoomLev = 55;
    EXPECT_EQ(PlayerDataMgr::GetStudyRate(1, 1), 98);

    // A draw passes when it is not above the rate: at 98, a 98 passes and a 99 fails.
    FixedRandom r98(98), r99(99);
    EXPECT_TRUE(PlayerDataMgr::StudyRateOfSucc(1, 1, false, 0, r98));
    EXPECT_EQ(r98.lastMin, 0);
    EXPECT_EQ(r98.lastMax, 101);  // 0 to 100 inclusive
    EXPECT_FALSE(PlayerDataMgr::StudyRateOfSucc(1, 1, false, 0, r99));
    EXPECT_EQ(chapter().classRoomSaveDic[1].LearningSuccCount, 1);

    // A chance of 0 still passes on a draw of 0.
    PlayerDataMgr::Hooks().FruitSkillGetStudyProb = [](float, std::int32_t, bool, std::int32_t) {
        return 0.0f;
    };
    FixedRandom r0(0), r1(1);
    EXPECT_TRUE(PlayerDataMgr::StudyRateOfSucc(1, 1, false, 0, r0));
    EXPECT_FALSE(PlayerDataMgr::StudyRateOfSucc(1, 1, false, 0, r1));
    // The classroom speed-up passes every lesson and counts it.
    chapter().ClassRoomUpSpeed = true;
    // The chance is still 0 from the hook above, so a draw of 100 can pass only through the
    // speed-up. The count of 3 is made of the passes on 98, 0 and 100.
    FixedRandom r100(100);
    EXPECT_TRUE(PlayerDataMgr::StudyRateOfSucc(1, 1, false, 0, r100));
    EXPECT_EQ(chapter().classRoomSaveDic[1].LearningSuccCount, 3);
}

TEST_F(EconomyTest, AdmissionsRateTakesTheHighestRunningCampaign) {
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetCollegeAdmissionsEfficiency(), 6.0f);  // grade 1
    // Campaigns 1 and 3 run together here and their bonuses do not add up: the rate is 1.7 x 6 =
    // 10.2, not 1.9 x 6 = 11.4.
    PlayerDataMgr::SetSchoolActivityCountDown(1, 30);
    PlayerDataMgr::SetSchoolActivityCountDown(3, 1);
    PlayerDataMgr::SetSchoolActivityCountDown(4, 0);
    PlayerDataMgr::SetSchoolActivityCountDown(5, 99);  // ignored
    EXPECT_EQ(PlayerDataMgr::GetSchoolActivityCountDown(1), 30);
    EXPECT_EQ(PlayerDataMgr::GetSchoolActivityCountDown(5), 0);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetCollegeAdmissionsEfficiency(), 1.7f * 6.0f);  // campaign 3: +70 %
    PlayerDataMgr::SetUpSchoolConceptGrade();
    EXPECT_EQ(PlayerDataMgr::GetSchoolConceptGrade(), 2);
    // A countdown of 0 ends a campaign, so the rate falls back to the one still running: 1.2 x 8 =
    // 9.6.
    PlayerDataMgr::SetSchoolActivityCountDown(3, 0);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetCollegeAdmissionsEfficiency(), 1.2f * 8.0f);  // grade 2, campaign 1

    testutil::LogCapture log;
    EXPECT_EQ(PlayerDataMgr::GetSchoolConceptGrade(7), 1);
    EXPECT_TRUE(log.HasError("找不到招生数据"));
    EXPECT_EQ(PlayerDataMgr::GetCollegeAdmissionsEfficiency(7), 0.0f);
    EXPECT_TRUE(log.HasError("找不到chapter信息"));
}

TEST_F(EconomyTest, EvaluationsDropTheOldestEntryWhenFull) {
    Bend tuning(AppConst_Data::DataArray);
    tuning->MaximumEvaluationQuantity = 3;
    // The two lists have separate limits. After four entries the shown list holds 10002 to 10004,
    // and the list of flags holds those of entries 3 and 4, hence false, true.
    tuning->MaximumEvaluationStorage = 2;
    for (int i = 1; i <= 4; ++i) {
        EvaluationSystem e;
        e.wizardID = 10000 + i;
        e.isPrise = i % 2 == 0;
        // Only the first half of the pair is filled; in the shown row the absent half becomes 0,
        // 0, after the id, the flag and 7, 8.
        if (i == 4) e.EvaluationTuple.emplace(Array<std::int32_t>{7, 8}, std::nullopt);
        PlayerDataMgr::SetEvaluaTionList(e);
    }
    const auto& shown = *PlayerDataMgr::GetPriseShowList();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.front()[0], 10002);
    EXPECT_EQ(shown.back(), (Array<std::int32_t>{10004, 1, 7, 8, 0, 0}));
    EXPECT_EQ(*PlayerDataMgr::GetPlayerProseList(), (List<bool>{false, true}));

    testutil::LogCapture log;
    EXPECT_EQ(PlayerDataMgr::GetEvaluaTionList(7), nullptr);
    EXPECT_TRUE(log.HasError("未找到评价列表"));
}

TEST_F(EconomyTest, SettingsTasksAndCounters) {
    // An absent argument leaves its setting alone: this call changes only the first value, the
    // next one only the last.
    PlayerDataMgr::SetGameSetting(false, std::nullopt, std::nullopt);
    EXPECT_EQ(PlayerDataMgr::GetGameSetting(), std::make_tuple(false, true, 2));
    PlayerDataMgr::SetGameSetting(std::nullopt, std::nullopt, 5);
    EXPECT_EQ(PlayerDataMgr::GetGameSetting(), std::make_tuple(false, true, 5));

    PlayerDataMgr::SetChapterUnlockData(5);
    EXPECT_EQ(PlayerDataMgr::GetChapterUnlockTuple(), std::make_tuple(false, false, false, false));
    PlayerDataMgr::SetChapterUnlockData(3);
    EXPECT_EQ(PlayerDataMgr::GetChapterUnlockTuple(), std::make_tuple(false, false, true, false));

    std::vector<std::string> sent;
    PlayerDataMgr::Hooks().SendEvent = [&](std::string_view e, std::string_view k, std::string_view v) {
        sent.push_back(fmt::format("{} {} {}", e, k, v));
    };
    PlayerDataMgr::SetOperaTeacherNum();
    PlayerDataMgr::SetOperaTeacherNum();
    PlayerDataMgr::SetOperaBuffNum();
    PlayerDataMgr::SetWizardStarNum();
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "other_teacher teacher_lv teacher_1", "other_teacher teacher_lv teacher_2",
                        "other_BUFF Buff_lv Buff_1", "other_wizard wizard_lv wizard_1"}));

    chapter().GameTaskList.emplace(2);
    EXPECT_EQ(PlayerDataMgr::GetGameTaskList()->size(), 2u);
    {
        testutil::LogCapture log;
        PlayerDataMgr::ClearGameTaskList();
        EXPECT_TRUE(log.HasInfo("清除原有的任务列表"));
    }
    // Clearing removes the list itself rather than leaving an empty one.
    EXPECT_FALSE(chapter().GameTaskList.has_value());
    PlayerDataMgr::SetInprogressTaskID(12);
    EXPECT_EQ(PlayerDataMgr::GetInprogressTaskID(), 12);

    // The -1 is answered from chapter 1, where slots 1 and 2 are open and slot 3 waits; chapter 3
    // does not exist and gives 0.
    EXPECT_EQ(PlayerDataMgr::GetClassRoomMaxUnlockIndex(-1), 2);
    EXPECT_EQ(PlayerDataMgr::GetClassRoomMaxUnlockIndex(3), 0);

    PlayerDataMgr::SetDialogueDisplay(false);
    EXPECT_FALSE(PlayerDataMgr::GetDialogueDisplay());
    // With no save at all the flag also reads false, so the logged error is what sets this case
    // apart from the stored false.
    PlayerDataMgr::g_playerData.reset();
    testutil::LogCapture log;
    EXPECT_FALSE(PlayerDataMgr::GetDialogueDisplay());
    EXPECT_TRUE(log.HasError("获取是否显示气泡对话标记异常"));
    EXPECT_EQ(PlayerDataMgr::GetSchoolConceptGrade(), 1);
}

}  // namespace
}  // namespace save::test
