// The saved skill totals: how each kind is stored, the fruits and teachers whose changes refresh them over
// the shipped level tables, the readers and their misses, and the round trip of the whole graph.
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "ShippedTables.h"
#include "engine/serial/Serial.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

using S = E_TreeFruitSkill;
using T = TeacherSkill;

// Answers every integer draw with `value`, whatever the range.
class FixedRandom final : public core::IRandom {
public:
    int value = 0;
    // Ignoring the range lets a test place a draw exactly on a limit or just beyond it.
    int Range(int, int) override { return value; }
    float Range(float min, float) override { return min; }
};

// Makes a fruit whose skill sits in the first of three slots. The arrays run in parallel: entry i
// of skillProb_arr belongs to entry i of skillId_Arr, and the unused slots hold skill 0 with an
// empty list. Nothing is read from the tables, so a test is free to choose amounts that no shipped
// fruit has.
TechTreeSave fruitWith(std::int32_t id, std::int32_t skill, List<FruitSikllEffect> effects) {
    TechTreeSave f;
    f.truitId = id;
    f.skillId_Arr = Array<std::int32_t>{skill, 0, 0};
    f.skillProb_arr = Array<List<FruitSikllEffect>>{std::move(effects), {}, {}};
    return f;
}

// Each test starts with an empty chapter 1 and a chapter 2 that has one open office, the place
// where hired teachers are kept. Chapter 2 is current, so calls without a chapter work there, and
// chapter 4 does not exist. Fruit totals belong to the whole save, while teacher totals belong to
// a chapter.
class SkillsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }
    void SetUp() override {
        PlayerData& p = BlankSave(2);
        // The bare index expression creates the chapter. The experience test needs a second
        // chapter beside the current one.
        p.chapterDic[1];
        OfficeRoomSave office;
        office.officeLevel = 1;
        office.roomState = RoomState::Open;
        p.chapterDic[2].officeRoomSaveDic[1] = office;
        // The rows are global and loaded once per suite. One test edits them, so each test keeps a
        // copy to put back.
        teacherRows_ = TeacherLevel_2_Data::DataArray;
    }
    void TearDown() override {
        // Done here and not at the end of the test that edits the rows, so it also happens when a
        // fatal assertion leaves that test early.
        TeacherLevel_2_Data::DataArray = teacherRows_;
        PlayerDataMgr::Reset();
    }
    // A reference into the save, so tests can also write totals through it. It must not be kept
    // across BlankSave or Reset, which replace the save.
    AllFruitSkillBonusCount& fruits() { return PlayerDataMgr::g_playerData->skillBonusCount; }
    AllTeacherSkillBonusCount& teachers() {
        return PlayerDataMgr::g_playerData->chapterDic[2].TeacherskillBonusCount;
    }
    // The id has to be set before CompcutSkill, which takes no argument and fills the skills for
    // it. The level keeps its starting value, and one upgrade later the tests see level 2.
    TechTreeSave planted(std::int32_t id) {
        TechTreeSave f;
        f.truitId = id;
        f.CompcutSkill();
        return f;
    }

    std::vector<TeacherLevel_2_Property> teacherRows_;
};

// Some totals drop the fraction and others keep it. Truncation goes towards zero: 3.7 becomes 3
// and -2.9 becomes -2, not -3. The suffix of a kind does not tell which applies:
// Skl_WatchAdsGold27_f is cut to 3, while Skl_DoubleTime_i keeps 3.7.
TEST_F(SkillsTest, FruitTotalsAreStoredByKind) {
    struct Case {
        S type;
        float value;
        float stored;
    };
    // Maps each kind to the field it is expected in, so a value stored in the wrong field fails as
    // well. Integer fields are widened to float for one common comparison.
    auto read = [&](S type) -> float {
        auto& b = fruits();
        switch (type) {
            case S::Skl_SignUpFree_i:
                return static_cast<float>(b.SignUpFree);
            case S::Skl_UpStudyTime_i:
                return static_cast<float>(b.AddAcceStudyTime);
            case S::Skl_OfflineTime25_i:
                return static_cast<float>(b.OfflineTime25);
            case S::Skl_CashCheckRevene26_f:
                return static_cast<float>(b.CashCheckRevene26);
            case S::Skl_WatchAdsGold27_f:
                return b.WatchAdsGold27;
            case S::Skl_OfflineWatchAdsGold28_f:
                return b.OfflineWatchAdsGold28;
            case S::Skl_DoubleTime_i:
                return b.DoubleTimeCount;
            case S::Skl_StudProb_f:
                return b.StudySucRateModifiedValue;
            case S::Skl_WishHouse24_f:
                return b.WishHouse24;
            // NaN equals nothing, itself included, so a case added to the table without a branch
            // here fails and cannot pass unnoticed.
            default:
                return NAN;
        }
    };
    const Case cases[] = {
        {S::Skl_SignUpFree_i, 3.7f, 3.0f},
        {S::Skl_WatchAdsGold27_f, 3.7f, 3.0f},
        {S::Skl_DoubleTime_i, 3.7f, 3.7f},
        {S::Skl_UpStudyTime_i, -2.9f, -2.0f},
        {S::Skl_OfflineTime25_i, 2.9f, 2.0f},
        {S::Skl_CashCheckRevene26_f, 2.9f, 2.0f},
        {S::Skl_OfflineWatchAdsGold28_f, -2.9f, -2.0f},
        {S::Skl_StudProb_f, 3.7f, 3.7f},
        {S::Skl_WishHouse24_f, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        // The source is -1 because these kinds have a single total and no entry per source.
        PlayerDataMgr::SetFruitSkillBonusValue(c.type, c.value, -1);
        EXPECT_FLOAT_EQ(read(c.type), c.stored) << static_cast<int>(c.type);
    }

    testutil::LogCapture log;
    // A copy, not a reference; otherwise the comparison below would compare the totals with
    // themselves.
    const AllFruitSkillBonusCount before = fruits();
    PlayerDataMgr::SetFruitSkillBonusValue(static_cast<S>(29), 5, -1);
    EXPECT_TRUE(log.HasError("未找到技能加成+29"));
    EXPECT_EQ(fruits(), before);
}

// Kinds with a source keep a list of source and amount. Setting a known source replaces its
// amount, so 10 followed by 12 for 10005 gives 12 and not 22; a new source is appended behind the
// others.
TEST_F(SkillsTest, PerSourceTotalsUpdateOneEntryOrAppend) {
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_MagicianPromProb_fam, 10, 10005);
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_MagicianPromProb_fam, 12, 10005);
    ASSERT_EQ(fruits().MagicianPromProb_Arr.size(), 1u);
    EXPECT_FLOAT_EQ(fruits().MagicianPromProb_Arr[0].skillProb, 12);
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_MagicianPromProb_fam, 4, 10006);
    ASSERT_EQ(fruits().MagicianPromProb_Arr.size(), 2u);
    EXPECT_FLOAT_EQ(fruits().MagicianPromProb_Arr[1].functionID, 10006);
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_GetFruitProb_fam, 7, 3);
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_MagicianPromProb23_Arr, 9, 10005);

    EXPECT_FLOAT_EQ(PlayerDataMgr::GetSkillBonusCount(S::Skl_MagicianPromProb_fam, 10005), 12);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetSkillBonusCount(S::Skl_GetFruitProb_fam, 3), 7);
    // A source without an entry reads as 0.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetSkillBonusCount(S::Skl_GetFruitProb_fam, 4), 0);
    testutil::LogCapture log;
    // Kind 23 can be stored but not read this way: 9 was set for this very source, yet the reader
    // logs an error and returns 0.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetSkillBonusCount(S::Skl_MagicianPromProb23_Arr, 10005), 0);
    EXPECT_TRUE(log.HasError("此方法不能找该技能加成+23"));

    // A stored source of 3.9 is matched as 3.
    fruits().GetFruitProb_arr[0].functionID = 3.9f;
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetSkillBonusCount(S::Skl_GetFruitProb_fam, 3), 7);
}

TEST_F(SkillsTest, ExperienceAndSpeedTotalsReachTheirReaders) {
    auto& p = *PlayerDataMgr::g_playerData;
    // Indexing creates the stations: two in chapter 1 and one in chapter 2. Each should lead to
    // one SetExp_Count call.
    p.chapterDic[1].promoteSaveDic[1];
    p.chapterDic[1].promoteSaveDic[2];
    p.chapterDic[2].promoteSaveDic[1];
    std::vector<int> stations;
    int trainings = 0;
    // Records the chapter of each call, so the list shows the number of calls as well as their
    // order.
    PlayerDataMgr::Hooks().SetExp_Count = [&](PromoteSave&, std::int32_t chapter) {
        stations.push_back(chapter);
    };
    PlayerDataMgr::Hooks().TrainingComputeExpAward = [&](TrainingSave&) { ++trainings; };
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_MagicianExp_f, 8, -1);
    EXPECT_EQ(stations, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(trainings, 0);

    // With its training ground, chapter 2 recomputes only that.
    p.chapterDic[2].trainRoomSaveDic[1];
    stations.clear();
    // The total is 8 already, but setting it again still runs the recomputation. Chapter 1 has no
    // training ground and so still recomputes its two stations.
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_MagicianExp_f, 8, -1);
    EXPECT_EQ(stations, (std::vector<int>{1, 1}));
    EXPECT_EQ(trainings, 1);

    // Starts at a value the hook would not report here, so a hook that never ran is noticed.
    float speed = -1;
    PlayerDataMgr::Hooks().aiSpeedChangeEven = [&](float v) { speed = v; };
    PlayerDataMgr::AddFruit(planted(2));  // move speed 2 %
    EXPECT_FLOAT_EQ(speed, 2);
    EXPECT_FLOAT_EQ(fruits().StudentMoveSpeedProb, 2);
}

// Teacher totals follow the same scheme: whole-number fields cut 3.9 to 3 and -3.9 to -3, chances
// keep their fraction, and kinds with a source hold one entry each, where 45 replaces 40.
TEST_F(SkillsTest, TeacherTotalsAreStoredByKind) {
    PlayerDataMgr::SetTeacherSkillBonusValue(T::shopindGold_i, 3.9f, -1);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::canTingGold_i, -3.9f, -1);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::ReducesNegCommentProb_f, 12.5f, -1);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::classFreeGold_ar, 40, 2);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::classFreeGold_ar, 45, 2);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::promoteTime_ar, -10, 1);
    EXPECT_EQ(teachers().shopindGold_i, 3);
    EXPECT_EQ(teachers().canTingGold_i, -3);
    EXPECT_FLOAT_EQ(teachers().ReducesNegCommentProb_f, 12.5f);
    EXPECT_FLOAT_EQ(living::FruitSkillMgr::Instance().GetNegativeCommentProb(), 12.5f);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::ReducesNegCommentProb_f, 130, -1);
    // The reader caps the chance at 100, so a total of 130 never gives a chance above certainty.
    EXPECT_FLOAT_EQ(living::FruitSkillMgr::Instance().GetNegativeCommentProb(), 100);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::ReducesNegCommentProb_f, 12.5f, -1);
    ASSERT_EQ(teachers().classFreeGold_ar.size(), 1u);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassFreeGold(2), 45);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_PromoteTime(1), -10);
    // Classroom or station numbers without an entry read as 0, with the chapter present.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_PromoteTime(2), 0);

    testutil::LogCapture log;
    const AllTeacherSkillBonusCount before = teachers();
    // An unknown kind and a missing chapter are both ignored without a log line. This differs from
    // the fruit totals, where an unknown kind is logged as an error.
    PlayerDataMgr::SetTeacherSkillBonusValue(static_cast<T>(14), 5, -1);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::shopindGold_i, 5, -1, 4);
    EXPECT_EQ(teachers(), before);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_StudyProb(1, 4), 0);
    EXPECT_EQ(PlayerDataMgr::GetTeacherSkillBonusCount(4), nullptr);
    // Reading from a missing chapter does log, once for each of the two calls above.
    EXPECT_EQ(log.ErrorsWith("未找到老师技能加成+4"), 2);
}

// The stored 15 serves both as the chance and as the amount paid. The limit is inclusive: a draw
// of 15 still pays 15, and 16 pays nothing.
TEST_F(SkillsTest, LearningMoneyPaysForDrawsUpToItsChance) {
    PlayerDataMgr::SetTeacherSkillBonusValue(T::learningSuccProbMoney_ar, 15, -1);
    FixedRandom random;
    for (int draw : {0, 7, 15, 16, 100}) {
        random.value = draw;
        // Starts at -1 so that the test can tell a written 0 from an argument left untouched.
        std::int32_t money = -1;
        const bool paid = PlayerDataMgr::GetTeacherSkill_learningSuccProbMoney(money, -1, random);
        EXPECT_EQ(paid, draw <= 15) << draw;
        EXPECT_EQ(money, draw <= 15 ? 15 : 0) << draw;
    }
    std::int32_t money = -1;
    EXPECT_FALSE(PlayerDataMgr::GetTeacherSkill_learningSuccProbMoney(money, 4, random));
    EXPECT_EQ(money, 0);
}

// The first half of an array holds sources, the second half amounts, paired by position: {3, 5,
// 0.2, 0.4} gives 3 with 0.2 and 5 with 0.4. A single element is an amount without a source and
// gets -1. With three elements the half is one, so 1.9 becomes source 1, 2 is its amount and 3 is
// left out.
TEST_F(SkillsTest, EffectArraysBecomeSourceAmountPairs) {
    auto lists = PlayerDataMgr::CompcutSkill({3, 5, 0.2f, 0.4f}, {7}, {1.9f, 2, 3});
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0], (List<FruitSikllEffect>{FruitSikllEffect(3, 0.2f), FruitSikllEffect(5, 0.4f)}));
    EXPECT_EQ(lists[1], (List<FruitSikllEffect>{FruitSikllEffect(-1, 7)}));
    // Sources are whole numbers; an odd last element is dropped.
    EXPECT_EQ(lists[2], (List<FruitSikllEffect>{FruitSikllEffect(1, 2)}));
    // An empty array gives an empty list and not an entry with source -1.
    EXPECT_TRUE(PlayerDataMgr::CompcutSkill({}, {}, {})[0].empty());
}

TEST_F(SkillsTest, FruitSumsFoldBySkill) {
    auto& dic = PlayerDataMgr::g_playerData->TechTreeFruitDic;
    auto& mgr = living::FruitSkillMgr::Instance();
    // Fruits are put straight into the dictionary, past AddFruit, so no saved total is refreshed.
    // The sums below are worked out from the fruits on each call, and only effects of the same
    // skill and source are added: 70 + 40 for 10005, while 10006 has 5 alone.
    dic[1] = fruitWith(1, 4, {FruitSikllEffect(10005, 70), FruitSikllEffect(10006, 5)});
    dic[2] = fruitWith(2, 4, {FruitSikllEffect(10005, 40)});
    dic[3] = fruitWith(3, 17, {FruitSikllEffect(-1, -20)});
    dic[4] = fruitWith(4, 9, {FruitSikllEffect(-1, -20)});
    dic[5] = fruitWith(5, 6, {FruitSikllEffect(-1, 0)});
    dic[6] = fruitWith(6, 1, {FruitSikllEffect(-1, 900), FruitSikllEffect(-1, 300)});
    EXPECT_FLOAT_EQ(mgr.GetFruilSkillEffect(S::Skl_MagicianPromProb_fam, 10005), 100);  // 110 capped
    EXPECT_FLOAT_EQ(mgr.GetFruilSkillEffect(S::Skl_MagicianPromProb_fam, 10006), 5);
    EXPECT_FLOAT_EQ(mgr.GetFruilSkillEffect(S::Skl_SchoolBenefit_f, -1), 0);    // negative percent
    EXPECT_FLOAT_EQ(mgr.GetFruilSkillEffect(S::Skl_SignUpFree_i, -1), -20);     // flat amounts keep it
    EXPECT_FLOAT_EQ(mgr.GetFruilSkillEffect(S::Skl_LineUpPatience_f, -1), 10);  // the base patience
    // The two effects make 1200, which is cut to 1000. The study chance thus has a higher cap than
    // the 100 seen for source 10005.
    EXPECT_FLOAT_EQ(mgr.GetFruilSkillEffect(S::Skl_StudProb_f, -1), 1000);
    // Unused skill slots hold 0, and asking for that kind finds nothing to add.
    EXPECT_FLOAT_EQ(mgr.GetFruilSkillEffect(static_cast<S>(0), -1), 0);
    // No fruit stores patience unless it has the skill: the saved total stays at its start value.
    EXPECT_FLOAT_EQ(fruits().LineUpPatience, 0);

    // This is the step that carries a sum into the saved totals. It stores the capped 100, and
    // GetSkillBonusCount then reads that without looking at the fruits.
    mgr.SetStockpileProb(S::Skl_MagicianPromProb_fam, 10005);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetSkillBonusCount(S::Skl_MagicianPromProb_fam, 10005), 100);
}

// AddFruit and UpgradeFruit both refresh the saved totals of the fruit's skills. The patience
// bonus is applied to the base and does not compound: 10 × 1.03 = 10.3 at level 1 and 10 × 1.06 =
// 10.6 at level 2, where compounding would give 10.609.
TEST_F(SkillsTest, PlantingAndRaisingFruitsRefreshTheirTotals) {
    testutil::LogCapture log;
    // Fruit 1 raises the study chance by its level; fruit 3 the patience (base 10) by 3 % a level.
    PlayerDataMgr::AddFruit(planted(1));
    PlayerDataMgr::AddFruit(planted(3));
    // Both lookups must return the same stored record, hence the comparison of pointers.
    EXPECT_EQ(PlayerDataMgr::GetFruitSave(1), PlayerDataMgr::GetFruitSave_toFruitID(1));
    ASSERT_NE(PlayerDataMgr::GetFruitSave(1), nullptr);
    EXPECT_FLOAT_EQ(fruits().StudySucRateModifiedValue, 1);
    EXPECT_FLOAT_EQ(fruits().LineUpPatience, 10.3f);
    PlayerDataMgr::UpgradeFruit(1);
    PlayerDataMgr::UpgradeFruit(3);
    EXPECT_EQ(PlayerDataMgr::GetFruitSave(1)->TruitLevl, 2);
    EXPECT_FLOAT_EQ(fruits().StudySucRateModifiedValue, 2);
    EXPECT_FLOAT_EQ(fruits().LineUpPatience, 10.6f);

    // The place is taken, so the new fruit is refused and the grown one keeps its level 2.
    PlayerDataMgr::AddFruit(planted(1));
    EXPECT_TRUE(log.HasError("当前位置已存在果实:1"));
    EXPECT_EQ(PlayerDataMgr::GetFruitSave(1)->TruitLevl, 2);
    PlayerDataMgr::UpgradeFruit(6);
    EXPECT_TRUE(log.HasError("当前位置没有果实:6"));
    // The message carries fruit and level, in that order.
    EXPECT_EQ(PlayerDataMgr::GetFruitLevelData(1, 99), nullptr);
    EXPECT_TRUE(log.HasError("未获取到果实等级表数据:1_99"));

    PlayerDataMgr::SetTechTreeLevel(4);
    EXPECT_EQ(PlayerDataMgr::GetTechTreeLevel(), 4);
}

TEST_F(SkillsTest, DestroyingAllFruitsKeepsSkills24To28) {
    PlayerDataMgr::AddFruit(planted(1));   // study chance
    PlayerDataMgr::AddFruit(planted(9));   // offline time 25: 30
    PlayerDataMgr::AddFruit(planted(10));  // advert gold 27: 5
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_WishHouse24_f, 6, -1);
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_CashCheckRevene26_f, 4, -1);
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_OfflineWatchAdsGold28_f, 3, -1);
    // Skill 23 lies just below the range that is kept, so this entry checks the lower limit.
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_MagicianPromProb23_Arr, 9, 10005);
    PlayerDataMgr::DestroyAllFruit();
    EXPECT_TRUE(PlayerDataMgr::GetAllFruitDic()->empty());
    // Begins with the starting values and sets only the five kept totals. Comparing the whole
    // structure then also proves that the study chance and the skill 23 entry are back at their
    // start.
    AllFruitSkillBonusCount expected;
    expected.WishHouse24 = 6;
    expected.OfflineTime25 = 30;
    expected.CashCheckRevene26 = 4;
    expected.WatchAdsGold27 = 5;
    expected.OfflineWatchAdsGold28 = 3;
    EXPECT_EQ(fruits(), expected);
}

// Hiring and upgrading both rewrite the chapter's totals, one entry per classroom. The expected
// values can be followed by level: teacher 1 at level 3 gives 3 × 10 = 30 for the fee and 3 × 2 =
// 6 for the study chance.
TEST_F(SkillsTest, HiringAndRaisingTeachersRefreshTheChapterTotals) {
    std::vector<std::pair<AvatarType, int>> avatars;
    PlayerDataMgr::Hooks().UnlockAvatar = [&](AvatarType t, std::int32_t id, std::int32_t count) {
        avatars.emplace_back(t, id);
        // Checked inside the hook, so it applies to each hire.
        EXPECT_EQ(count, -1);
    };
    // Chapter-2 teacher n raises classroom n's fee by 10 % and its study chance by 2 % a level; from level 3
    // it also shortens the lesson by 3 % a level.
    PlayerDataMgr::SetTeacherToDic(1);
    PlayerDataMgr::SetTeacherToDic(2);
    EXPECT_EQ(avatars, (std::vector<std::pair<AvatarType, int>>{{AvatarType::AP_Teacher, 1},
                                                                {AvatarType::AP_Teacher, 2}}));
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassFreeProb(1), 10);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_StudyProb(2), 2);
    PlayerDataMgr::UpgradeTeacherLevel(1);
    PlayerDataMgr::UpgradeTeacherLevel(1);
    EXPECT_EQ(PlayerDataMgr::GetUnlockTeacherSave(1)->level, 3);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassFreeProb(1), 30);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_StudyProb(1), 6);
    // The lesson skill starts at level 3, so its first step is -3 and not three times that.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassRoomStudyTimeProb(1), -3);
    // Teacher 2 stays at level 1, and raising teacher 1 leaves the entry of classroom 2 alone.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassFreeProb(2), 10);

    testutil::LogCapture log;
    PlayerDataMgr::SetTeacherToDic(1);
    EXPECT_TRUE(log.HasError("已存在这个老师"));
    EXPECT_EQ(PlayerDataMgr::GetUnlockTeacherSave(1)->level, 3);
    // Teachers of chapter 2 stop at level 6.
    PlayerDataMgr::GetUnlockTeacherSave(1)->level = 6;
    PlayerDataMgr::UpgradeTeacherLevel(1);
    // The message names level 7, the one that was looked for, followed by the teacher's id; the
    // level held is still 6.
    EXPECT_TRUE(log.HasError("等级已满:7:1"));
    EXPECT_EQ(PlayerDataMgr::GetUnlockTeacherSave(1)->level, 6);
    // The level was set to 6 by hand, which alone changes no total. The refused upgrade still
    // refreshed them from the row of level 6, giving 6 × 10 = 60 where 30 stood before.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassFreeProb(1), 60);

    // Letting a teacher go recomputes nothing.
    PlayerDataMgr::DestroyTeacher(2);
    EXPECT_EQ(PlayerDataMgr::GetUnlockTeacherSave(2), nullptr);
    // Without a recomputation the entry of classroom 2 outlives its teacher.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassFreeProb(2), 10);

    PlayerDataMgr::BeFocusedToTeacher(1, true);
    EXPECT_TRUE(PlayerDataMgr::GetUnlockTeacherSave(1)->isFocused);
    log.Clear();
    PlayerDataMgr::UpgradeTeacherLevel(3);
    PlayerDataMgr::DestroyTeacher(3);
    // One error from the upgrade and one from the dismissal. The log was cleared just before, so
    // earlier messages do not count.
    EXPECT_EQ(log.ErrorsWith("还没有解锁该教师:3"), 2);
    PlayerDataMgr::BeFocusedToTeacher(3, true);
    EXPECT_TRUE(log.HasError("没有获取到老师"));
    PlayerDataMgr::SetTeacherToDic(1, 4);
    EXPECT_EQ(PlayerDataMgr::GeAllUnlockTeacherSave(4), nullptr);
    // The message is about the office, so hiring in a missing chapter and listing its teachers
    // fail at the same step.
    EXPECT_EQ(log.ErrorsWith("未找到办公室数据+4"), 2);
    EXPECT_EQ(PlayerDataMgr::GetTeacherLevData(9, 1), nullptr);
    EXPECT_TRUE(log.HasError("未找到教室等级信息9,1"));
    ASSERT_NE(PlayerDataMgr::GetTeacherClassRoonBasic(3), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetTeacherClassRoonBasic(3)->ClassRoomID, 3);
    EXPECT_EQ(PlayerDataMgr::GetTeacherClassRoonBasic(9), nullptr);
}

// Hiring must not depend on an existing office: office 1 is created when the chapter has none, and
// the teacher's bonus counts at once. The count is asserted first because the index on the
// following line would itself add an office.
TEST_F(SkillsTest, AChapterWithoutOfficesGetsOfficeOneOnTheFirstHire) {
    auto& c = PlayerDataMgr::g_playerData->chapterDic[2];
    c.officeRoomSaveDic.clear();
    PlayerDataMgr::SetTeacherToDic(4);
    ASSERT_EQ(c.officeRoomSaveDic.count(1), 1u);
    EXPECT_EQ(c.officeRoomSaveDic[1].teacherDic.count(4), 1u);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassFreeProb(4), 10);
}

TEST_F(SkillsTest, ASkillATeacherLosesLeavesTheTotals) {
    // Give teacher 1 of chapter 2 no study skill at level 2.
    for (auto& row : TeacherLevel_2_Data::DataArray)
        if (row.id == 1 && row.level == 2) row.Skill2ID = 0;
    PlayerDataMgr::SetTeacherToDic(1);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_StudyProb(1), 2);
    PlayerDataMgr::UpgradeTeacherLevel(1);
    // The upgrade also clears what the lost skill had stored: the total goes from 2 to 0, while
    // the fee skill, still in the row, rises to 20.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_StudyProb(1), 0);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetTeacherSkill_ClassFreeProb(1), 20);
}

// Fills each sort of total before the round trip: plain fruit totals, a fruit entry with a source,
// and teacher totals from a hire as well as from a direct call.
TEST_F(SkillsTest, TotalsFruitsAndTeachersSurviveTheSaveFormat) {
    PlayerDataMgr::AddFruit(planted(1));
    PlayerDataMgr::AddFruit(planted(10));
    PlayerDataMgr::SetFruitSkillBonusValue(S::Skl_MagicianPromProb_fam, 12.5f, 10005);
    PlayerDataMgr::SetTeacherToDic(1);
    PlayerDataMgr::SetTeacherSkillBonusValue(T::learningSuccProbMoney_ar, 15, -1);
    const PlayerData& p = *PlayerDataMgr::g_playerData;
    PlayerData back;
    ASSERT_TRUE(engine::serial::Deserialize(engine::serial::Serialize(p), back).ok());
    // Equality over the whole graph covers every field the comparison looks at. The two checks
    // after it tie single values of the copy to known figures, so that two equally wrong graphs do
    // not pass.
    EXPECT_EQ(back, p);
    EXPECT_FLOAT_EQ(back.skillBonusCount.WatchAdsGold27, 5);
    // At level 1 this teacher has two skills, and the third slot holds 0.
    EXPECT_EQ(back.chapterDic.at(2).officeRoomSaveDic.at(1).teacherDic.at(1).skillId_Arr,
              (Array<std::int32_t>{2, 1, 0}));
}

}  // namespace
}  // namespace save::test
