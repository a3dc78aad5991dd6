// The chapter's special-event cycle, campus monsters placed by combat power over the shipped tables, the
// touch-advert records and the classroom speed-up flag.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "LogCapture.h"
#include "ShippedTables.h"
#include "engine/serial/Serial.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

// Records every integer range asked for and answers its lowest or highest value.
class RangeRandom final : public core::IRandom {
public:
    // False answers the lower bound, true the highest value the range allows.
    bool high = false;
    std::vector<std::pair<int, int>> asked;
    int Range(int min, int max) override {
        // The range is recorded before it is answered, so even an empty one shows up in `asked`.
        asked.emplace_back(min, max);
        // The upper bound is exclusive: with `high` set, Range(0, 4) answers 3. A range with max
        // at or below min answers min.
        return high && max > min ? max - 1 : min;
    }
    float Range(float min, float) override { return min; }
};

class EventsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }
    void SetUp() override {
        PlayerData& p = BlankSave(1);
        // The bare subscript creates the chapter 1 record that chapter() hands out.
        p.chapterDic[1];
        p.haveWizardGuideDic[10001].id = 10001;
        // The hook reads `power` at the moment of the call, so a test can change the wizard's
        // strength between two calls.
        PlayerDataMgr::Hooks().magician.GetConbatPower = [this](const HaveWizardGuideSave&) { return power; };
        // The table is shared by the whole process and loaded once per suite. One test edits its
        // rows, so TearDown puts this copy back.
        zerivizi_ = Zerivizi1_1_Data::DataArray;
    }
    void TearDown() override {
        Zerivizi1_1_Data::DataArray = zerivizi_;
        PlayerDataMgr::Reset();
    }
    Chapter& chapter() { return PlayerDataMgr::g_playerData->chapterDic[1]; }

    std::int32_t power = 0;
    RangeRandom random;
    std::vector<Zerivizi1_1_Property> zerivizi_;
};

TEST_F(EventsTest, SpecialEventsCycleThroughTheThreeKinds) {
    int shown = 0;
    PlayerDataMgr::Hooks().BeginSpecialEvent = [&](bool isGameBegin) {
        EXPECT_FALSE(isGameBegin);
        ++shown;
    };
    SpecialEventSave& e = chapter().specialEventSave;
    random.high = true;
    struct Step {
        SpecialEventType type;
        int index;   // the highest variant of the chapter-1 table: 4, 2 and 2 rows
        float wait;  // `MaintainTime` of rows 0, 1, 2
    };
    // The fourth step repeats the first: after the third kind the cycle wraps round to the daily
    // paper.
    const Step steps[] = {{SpecialEventType::ST_DailyPaper, 3, 300},
                          {SpecialEventType::ST_ClearMonster, 1, 600},
                          {SpecialEventType::ST_CollageEchange, 1, 600},
                          {SpecialEventType::ST_DailyPaper, 3, 300}};
    for (const Step& s : steps) {
        // Leftovers of an earlier event, planted before each change so that the -1 and the C below
        // prove they were reset.
        e.NeedCombatLowe = 5;
        e.rewardGrade = RewardGrade::S;
        // The id -1 leads to the current chapter, here the same record `e` refers to.
        PlayerDataMgr::ChangeSpecialEvent(-1, random);
        EXPECT_EQ(e.eventType, s.type);
        EXPECT_EQ(e.eventIndex, s.index);
        EXPECT_FLOAT_EQ(e.waitDisposeTime, s.wait);
        EXPECT_EQ(e.NeedCombatLowe, -1);
        EXPECT_EQ(e.rewardGrade, RewardGrade::C);
    }
    EXPECT_EQ(shown, 4);
    // One draw for each change, with the number of variants of that kind as the exclusive bound;
    // with `high` set, {0, 4} gives index 3.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 4}, {0, 2}, {0, 2}, {0, 4}}));

    // A kind no cycle holds starts again with the daily paper.
    e.eventType = static_cast<SpecialEventType>(9);
    PlayerDataMgr::ChangeSpecialEvent(-1, random);
    EXPECT_EQ(e.eventType, SpecialEventType::ST_DailyPaper);

    SpecialEventSave other;
    // Although `random` still answers the highest value, ST_Down ends at index 0 with a wait of
    // 300.
    PlayerDataMgr::RandEventIdex(SpecialEventType::ST_Down, other, random);
    EXPECT_EQ(other.eventIndex, 0);
    EXPECT_FLOAT_EQ(other.waitDisposeTime, 300);

    testutil::LogCapture log;
    // The save holds no chapter 4. Each of the three calls logs one error, and the two getters
    // answer null.
    PlayerDataMgr::ChangeSpecialEvent(4, random);
    EXPECT_EQ(PlayerDataMgr::GetSpecialEventSave(4), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetScenEventSave(4, random), nullptr);
    EXPECT_EQ(log.ErrorsWith("为获取事件信息"), 3);
    EXPECT_EQ(PlayerDataMgr::GetSpecialEventSave(), &e);
}

TEST_F(EventsTest, CampusMonstersFollowTheCombatPower) {
    // Chapter 1: monster 1 rows from 0 and 500 (−75 .. 200), monster 3 (−75 .. 300), monster 5 (−75 .. 400).
    power = 1000;
    // One entry short of six, so the read below builds the list anew instead of handing it out as
    // it is.
    chapter().NewSceneEventSaveList.resize(5);
    List<SceneMonsterEvent>* list = PlayerDataMgr::GetScenEventSave(-1, random);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 6u);
    // Only the three monsters that are shown draw a number, each from the floating range of its
    // own row.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{-75, 200}, {-75, 300}, {-75, 400}}));
    for (int i = 0; i < 6; ++i) {
        // Position i holds monster i + 1. Monsters 1, 3 and 5 are shown with 1000 - 75 = 925; 2, 4
        // and 6 stay hidden with zeros.
        const SceneMonsterEvent& m = (*list)[i];
        EXPECT_EQ(m.monsterID, i + 1);
        EXPECT_FALSE(m.isFirst);
        EXPECT_EQ(m.isShow, i % 2 == 0) << i;
        EXPECT_EQ(m.cambatCapacity, i % 2 == 0 ? 925 : 0) << i;
        EXPECT_EQ(m.RewardType, i % 2 == 0 ? 1 : 0) << i;
    }

    // A list of six stays as it is.
    (*list)[0].count = 3;
    random.asked.clear();
    EXPECT_EQ(PlayerDataMgr::GetScenEventSave(-1, random)->at(0).count, 3);
    EXPECT_TRUE(random.asked.empty());

    // The top of the draw is one below `UpFloating`.
    random.high = true;
    // Unlike the read above, this call rebuilds a full list too: the count of 3 is gone
    // afterwards. The capacity becomes 1000 + 199 = 1199.
    PlayerDataMgr::InitSceneEvent(-1, random);
    EXPECT_EQ(chapter().NewSceneEventSaveList[0].cambatCapacity, 1199);
    EXPECT_EQ(chapter().NewSceneEventSaveList[0].count, 0);
}

TEST_F(EventsTest, PowerBelowEveryRowRequiresTheFirstRowsBound) {
    auto& rows = Zerivizi1_1_Data::DataArray;
    // Monster 1's rows now begin at 100 and 500, so a power of 40 lies below both.
    rows[0].NeedCombatLowe = 100;
    rows[0].RewardGold = 7;
    power = 40;
    // Monster 1 finds no row and takes the first row's bound of 100 with no roll added. Monster 3
    // does find one and rolls 40 - 75 = -35, which is raised to 0.
    PlayerDataMgr::InitSceneEvent(-1, random);
    const SceneMonsterEvent& m = chapter().NewSceneEventSaveList[0];
    EXPECT_EQ(m.cambatCapacity, 100);
    EXPECT_EQ(m.RewardType, 7);
    EXPECT_TRUE(m.isShow);
    // Monsters 3 and 5 still find their row from 0; a roll below nothing is held at 0.
    EXPECT_EQ(chapter().NewSceneEventSaveList[2].cambatCapacity, 0);

    // An empty table leaves the monster hidden.
    rows.clear();
    PlayerDataMgr::InitSceneEvent(-1, random);
    // Only monster 1 reads the emptied table; monster 3 has its own and is still shown.
    EXPECT_FALSE(chapter().NewSceneEventSaveList[0].isShow);
    EXPECT_TRUE(chapter().NewSceneEventSaveList[2].isShow);
}

TEST_F(EventsTest, TouchAdvertRecordsAreCompletedAndTheSpeedUpFlagKept) {
    // A fixed clock, so the start time given to a new record can be compared exactly.
    PlayerDataMgr::Hooks().Now = [] { return DateTimeFromUnixMicros(1'700'000'000'000'000); };
    auto& ads = chapter().touchAdSave;
    // One record exists already and is in progress. Completing the set must add the four others
    // without touching it.
    ads[TouchAdType::T_ShopReward] = TouchAdSave::New(TouchAdType::T_ShopReward, DateTime{});
    ads[TouchAdType::T_ShopReward].touchAdState = TouchAdState::inProgress;
    auto* dic = PlayerDataMgr::GetAllTouchAdSaveList();
    // The result points at the chapter's own map, not at a copy.
    ASSERT_EQ(dic, &ads);
    ASSERT_EQ(ads.size(), 5u);
    for (int t = 0; t < 5; ++t) {
        const auto type = static_cast<TouchAdType>(t);
        ASSERT_EQ(ads.count(type), 1u) << t;
        EXPECT_EQ(ads[type].touchAdType, type);
    }
    EXPECT_EQ(ads[TouchAdType::T_ShopReward].touchAdState, TouchAdState::inProgress);
    EXPECT_EQ(ads[TouchAdType::T_UpSpeed].StartTime, DateTimeFromUnixMicros(1'700'000'000'000'000));
    // T_Down gets no record.
    EXPECT_EQ(ads.count(TouchAdType::T_Down), 0u);

    EXPECT_FALSE(PlayerDataMgr::GetUpSpeedClassRoom());
    // Set through the default chapter and read back through id 1: both reach the same record.
    PlayerDataMgr::SetUpSpeedClassRoom(true);
    EXPECT_TRUE(PlayerDataMgr::GetUpSpeedClassRoom(1));

    testutil::LogCapture log;
    EXPECT_EQ(PlayerDataMgr::GetAllTouchAdSaveList(4), nullptr);
    EXPECT_TRUE(log.HasError("未找到点触广告:4"));
    // For an absent chapter the setter changes nothing and the getter answers false. Each logs
    // once, which makes the 2 below.
    PlayerDataMgr::SetUpSpeedClassRoom(true, 4);
    EXPECT_FALSE(PlayerDataMgr::GetUpSpeedClassRoom(4));
    EXPECT_EQ(log.ErrorsWith("未找到加速信息:4"), 2);
}

TEST_F(EventsTest, EventRecordsSurviveTheSaveFormat) {
    // Every kind of event record is filled before saving, since records left at their defaults
    // would compare equal even if the format dropped them.
    power = 2500;
    PlayerDataMgr::GetScenEventSave(-1, random);
    PlayerDataMgr::ChangeSpecialEvent(-1, random);
    PlayerDataMgr::GetAllTouchAdSaveList();
    PlayerDataMgr::SetUpSpeedClassRoom(true);
    const PlayerData& p = *PlayerDataMgr::g_playerData;
    PlayerData back;
    ASSERT_TRUE(engine::serial::Deserialize(engine::serial::Serialize(p), back).ok());
    EXPECT_EQ(back, p);
    // Entry 4 is monster 5. At this power its lowest roll is -150 rather than the -75 seen at
    // 1000, which gives 2350.
    EXPECT_EQ(back.chapterDic.at(1).NewSceneEventSaveList.at(4).cambatCapacity, 2500 - 150);
}

}  // namespace
}  // namespace save::test
