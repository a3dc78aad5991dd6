// The bonus calculator's applying operations over a blank save with hand-set totals, and the promotion
// station record's figures and magician choice over a small station table.
#include <gtest/gtest.h>

#include <vector>

#include "LogCapture.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "save/ShippedTables.h"
#include "tables/TableFamilies.h"

namespace living::test {
namespace {

using save::BigInteger;
using save::FruitSikllEffect;
using save::PlayerDataMgr;
using save::PromoteSave;
using save::test::Bend;
using save::test::BlankSave;

// Each test works on a blank save holding chapter 1. The accessors return references into that
// save, so a total written through fruits() or teachers() is what the manager reads on its next
// call. The fruit totals belong to the whole save, the teacher totals to the chapter.
class FruitSkillMgrTest : public ::testing::Test {
protected:
    // Runs once per suite, not per test, so the loaded tables are shared; a test that changes a
    // row does so through a Bend.
    static void SetUpTestSuite() { save::test::LoadShippedTables(); }
    void SetUp() override {
        PlayerDataMgr::LinkTables();
        BlankSave(1).chapterDic[1];
        // The save reaches the calculator through hooks, so GetMagicianAdvanProb and the
        // re-choosing of magicians depend on this call.
        FruitSkillMgr::ConnectPromoteHooks();
    }
    void TearDown() override { PlayerDataMgr::Reset(); }

    save::AllFruitSkillBonusCount& fruits() { return PlayerDataMgr::g_playerData->skillBonusCount; }
    save::AllTeacherSkillBonusCount& teachers() {
        return PlayerDataMgr::g_playerData->chapterDic[1].TeacherskillBonusCount;
    }
    save::Chapter& chapter() { return PlayerDataMgr::g_playerData->chapterDic[1]; }
    FruitSkillMgr& mgr() { return FruitSkillMgr::Instance(); }
};

TEST_F(FruitSkillMgrTest, StudyChanceRaisesTheRestOfTheWayByTheStudyBoost) {
    struct Case {
        float base, modified, boost, rolled, shown;
    };
    // Boost 50 lifts 50 halfway to 100; a certain base stays certain whatever the bonuses; a negative
    // figure is clamped for the roll but shown as it is.
    const Case cases[] = {
        {50, 0, 50, 75, 75},
        {100, 0, 0, 100, 100},
        {100, 30, 50, 100, 100},
        {-40, -20, 0, 0, -60},
    };
    for (const Case& c : cases) {
        fruits().StudySucRateModifiedValue = c.modified;
        fruits().Studtprob21 = c.boost;
        // A float variable as the third argument picks the overload that reports the bonus; the
        // four-argument call gives the clamped figure used for the roll.
        float add = 0;
        EXPECT_FLOAT_EQ(mgr().GetStudyProb(c.base, 1, false, 0), c.rolled) << c.base;
        EXPECT_FLOAT_EQ(mgr().GetStudyProb(c.base, 1, add), c.shown) << c.base;
        // The reported bonus is the plain sum of both totals, not the real gain: the first case
        // reports 50 while the chance rises by 25, the third reports 80 while it stays at 100.
        EXPECT_FLOAT_EQ(add, c.modified + c.boost);
    }
}

TEST_F(FruitSkillMgrTest, PromotionChanceIsAFractionThatTheSaveTurnsBackIntoPercent) {
    EXPECT_FLOAT_EQ(mgr().GetPromoteProb(10005, 60), 0.6f);

    // The magician's own totals add to the base; the study boost and skill 23 multiply.
    fruits().PromoteSucceedProb = 10;
    // Entries are matched by magician id. The 30 for 10006 must not leak into the chance of 10005.
    fruits().MagicianPromProb_Arr = {FruitSikllEffect(10005, 10), FruitSikllEffect(10006, 30)};
    fruits().Studtprob21 = 20;
    fruits().MagicianPromProb23_Arr = {FruitSikllEffect(10005, 30)};
    fruits().PromoteProb22 = 90;  // not read by the chance
    // 60 + 10 + 10 gives 0.8, and the two multipliers are summed before use: 1 + 0.2 + 0.3 = 1.5.
    // Chaining them as 1.2 × 1.3 would give 1.56. The result of 1.2 shows that the fraction is not
    // capped at 1.
    EXPECT_NEAR(mgr().GetPromoteProb(10005, 60), 0.8f * 1.5f, 1e-6);

    // The save's access point multiplies by 100 through the hook.
    fruits() = save::AllFruitSkillBonusCount{};
    PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[10005].prob = 60;
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(10005), 60);
    // With no other totals set, 60 × 1.5 = 90.
    fruits().Studtprob21 = 50;
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(10005), 90);
}

TEST_F(FruitSkillMgrTest, StationFiguresCarryTheirBonuses) {
    PromoteSave& s = chapter().promoteSaveDic[1];
    s.id = 1;
    s.Service_Time = 10;
    s.Fee_Count_new = 1000;
    s.AwardExp = 15;
    fruits().SchoolBenefitProb = 10;
    teachers().promoteGoldProb_f = 5;
    teachers().promoteGold_i = 3;
    // Here the first number is a station id and the second a percentage. Station 1 gets 10 × 0.9 =
    // 9, and the 50 of station 2 must leave it alone.
    teachers().promoteTime_ar = {FruitSikllEffect(1, -10), FruitSikllEffect(2, 50)};

    float add = 0;
    EXPECT_FLOAT_EQ(mgr().GetPromoteTime(1, add), 9);
    EXPECT_FLOAT_EQ(add, -10);
    EXPECT_EQ(mgr().GetPromoteFree(1, add), BigInteger(1153));  // 1000 × 1.15 + 3
    // The reported bonus holds the percentages, 10 from the fruits and 5 from the teachers; the
    // flat 3 gold is left out.
    EXPECT_FLOAT_EQ(add, 15);
    EXPECT_EQ(mgr().GetPromoteExp(1, add), 16);  // 16.5 truncated
    // Experience takes the school benefit but not the teachers' gold percentage, hence 10 here
    // against 15 for the fee.
    EXPECT_FLOAT_EQ(add, 10);

    // The time is clamped to 0..100 seconds.
    s.Service_Time = 90;
    // 90 × 1.5 would be 135, which the upper bound cuts to 100.
    teachers().promoteTime_ar[0].skillProb = 50;
    EXPECT_FLOAT_EQ(mgr().GetPromoteTime(1), 100);

    // A missing station: no time, and the fee and experience from a base of 0 (the flat gold still pays).
    testutil::LogCapture log;
    EXPECT_FLOAT_EQ(mgr().GetPromoteTime(7, add), 0);
    // The variable still held 10 from the experience call, so a 0 proves that the missing-station
    // path writes it too.
    EXPECT_FLOAT_EQ(add, 0);
    EXPECT_EQ(mgr().GetPromoteFree(7), BigInteger(3));
    EXPECT_EQ(mgr().GetPromoteExp(7), 0);
}

TEST_F(FruitSkillMgrTest, HolyWaterUsesTheRowOfTheLevel) {
    Bend rows(Fountain_Data::DataArray);
    // The row count is a global of its own beside the vector, so both are changed and have to
    // agree.
    Bend length(Fountain_Data::ArrayLenth);
    rows->assign(2, {});
    (*rows)[0].ProducingWather = 15;
    (*rows)[1].ProducingWather = 40;
    *length = 2;
    fruits().AddholyWaterProb = 10;
    float add = 0;
    // Level 1 reads row 0: 15 × 1.1 = 16.5. Level 2 reads row 1: 40 × 1.1 = 44.
    EXPECT_EQ(mgr().GetHolyWaterRevenue(1, add), 16);  // 16.5 truncated
    EXPECT_FLOAT_EQ(add, 10);
    EXPECT_EQ(mgr().GetHolyWaterRevenue(2), 44);

    // Capturing starts after the valid levels, so the error found below comes from level 9.
    testutil::LogCapture log;
    EXPECT_EQ(mgr().GetHolyWaterRevenue(9), 16);  // outside the table: the first row
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(FruitSkillMgrTest, CanteenTwinDropsOnlyThePercentage) {
    fruits().SchoolBenefitProb = 20;
    teachers().shopingGoldProb_f = 10;
    teachers().canTingGold_i = 4;
    float add = 0;
    // The fruit and teacher percentages are summed before the flat gold is added: 100 × 1.3 + 4 =
    // 134. As with the fee, the flat part is missing from the reported 30.
    EXPECT_EQ(mgr().GetCanTingRevenue(1, BigInteger(100), add), BigInteger(134));
    EXPECT_FLOAT_EQ(add, 30);
    EXPECT_EQ(mgr().GetCanTingRevenue(1, BigInteger(100)), BigInteger(134));
}

// ---- the station record ----------------------------------------------------------------------------------

class PromoteSaveTest : public FruitSkillMgrTest {
protected:
    // An override replaces the base version, so the base is called by hand: first here, to have
    // the save and hooks ready, and last in TearDown.
    void SetUp() override {
        FruitSkillMgrTest::SetUp();
        stations_.emplace(Advancer_1_Data::DataArray);
        stationLength_.emplace(Advancer_1_Data::ArrayLenth);
        upgrades_.emplace(AdcancerUpMsg_1_Data::DataArray);
        upgradeLength_.emplace(AdcancerUpMsg_1_Data::ArrayLenth);
        Advancer_1_Property primary;
        primary.ID = 1;
        primary.level = 1;
        primary.CanAdvancerMagcian = std::vector<std::int32_t>{10003, 10010};
        primary.SpecificMagcian = std::vector<std::int32_t>{900, 10001};
        // Three prices for a count that can reach level 5, which leaves levels without an entry
        // for the price test.
        primary.UpClerkCountCoudGold = std::vector<tables::BigInt>{100, 200, 300};
        Advancer_1_Property middle;
        middle.ID = 2;
        middle.level = 2;
        middle.CanAdvancerMagcian = std::vector<std::int32_t>{10005, 10006, 10013, 10011};
        middle.SpecificMagcian = std::vector<std::int32_t>{0, 10012};
        **stations_ = {primary, middle};
        **stationLength_ = 2;
        // Both stations share these figures. Each upgrade level above 1 adds one step: at level 3
        // the fee is 50 + 2 × 10 = 70 and the time 10 - 2 × 1.5 = 7.
        AdcancerUpMsg_1_Property up;
        up.BaseFee = 50;
        up.FeeUp = 10;
        up.FeeUpCoudGold = 1000;
        up.FeeUpAddGold = 100;
        up.FeeUpAddFactor = 0.5f;
        up.BaseExp = 20;
        up.ExpUpRote = 5;
        up.BaseTime = 10;
        up.TimeReduse = 1.5f;
        up.TimeUpBaseCoudGold = 400;
        up.TimeUpAddGold = 40;
        up.TimeUpAddFactor = 0.25f;
        **upgrades_ = {up, up};
        **upgradeLength_ = 2;
    }
    void TearDown() override {
        stations_.reset();
        stationLength_.reset();
        upgrades_.reset();
        upgradeLength_.reset();
        FruitSkillMgrTest::TearDown();
    }
    // Sets the stored base chance in percent, creating the entry if needed. Call it before
    // building a PromoteSave, because the constructor already chooses the magicians.
    void chance(std::int32_t id, float prob) {
        PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[id].prob = prob;
    }

    // Optional, so that the changes to the tables begin in SetUp and end in TearDown. Reaching a
    // table takes two stars: one for the optional, one for the Bend.
    std::optional<Bend<std::vector<Advancer_1_Property>>> stations_;
    std::optional<Bend<int>> stationLength_;
    std::optional<Bend<std::vector<AdcancerUpMsg_1_Property>>> upgrades_;
    std::optional<Bend<int>> upgradeLength_;
};

TEST_F(PromoteSaveTest, ANewStationStartsAtLevelOneWithItsFiguresComputed) {
    chance(10003, 40);
    chance(10010, 40);
    chance(10001, 10);
    // Set before the record is built, since the constructor computes the award: 20 × 1.5 = 30.
    fruits().MagicianExpProb = 50;
    const PromoteSave s(1);
    EXPECT_EQ(s.id, 1);
    EXPECT_EQ(s.Level, save::AdvanceLevel::AL_Primary);
    EXPECT_EQ(s.PromoteAllMagician, (std::vector<std::int32_t>{10003, 10010, 10001}));  // 900 is no magician
    EXPECT_EQ(s.promoteLevel, 1);
    EXPECT_EQ(s.Fee_lv + s.Service_lv + s.Recruit_lv, 3);
    EXPECT_EQ(s.Fee_Count_new, BigInteger(50));
    EXPECT_EQ(s.FeeUp_Gold_new, BigInteger(1000));
    EXPECT_EQ(s.AwardExp, 30);
    EXPECT_FLOAT_EQ(s.Service_Time, 10);
    EXPECT_EQ(s.ServiceUp_Gold_new, BigInteger(400));
    EXPECT_EQ(s.Recruit_Count, 1);
    EXPECT_EQ(s.RecruitUp_Gold_new, BigInteger(100));
    // Equal best chances: the later candidate wins.
    EXPECT_EQ(s.PromoteMagician, (std::vector<std::int32_t>{10010, 0, 0}));
}

TEST_F(PromoteSaveTest, UpgradesThroughTheSaveRecomputeTheFigures) {
    chapter().promoteSaveDic.emplace(1, PromoteSave(1));
    // The second argument is the level to reach, not a number of steps: 3 gives a fee of 70, where
    // three steps up from level 1 would give 80.
    PlayerDataMgr::UpAdFeeSave(1, 3);
    PlayerDataMgr::UpAdTimeSave(1, 3);
    PlayerDataMgr::UpAdPeopleNumSave(1, 3);
    const PromoteSave& s = chapter().promoteSaveDic.at(1);
    EXPECT_EQ(s.Fee_Count_new, BigInteger(70));
    EXPECT_EQ(s.FeeUp_Gold_new, BigInteger(2400));  // (1000 + 200) × 2
    EXPECT_EQ(s.AwardExp, 30);
    EXPECT_FLOAT_EQ(s.Service_Time, 7);
    EXPECT_EQ(s.ServiceUp_Gold_new, BigInteger(720));  // (400 + 80) × 1.5
    EXPECT_EQ(s.Recruit_Count, 3);
    EXPECT_EQ(s.RecruitUp_Gold_new, BigInteger(300));

    // The experience total reaches every station's award.
    PlayerDataMgr::SetFruitSkillBonusValue(save::E_TreeFruitSkill::Skl_MagicianExp_f, 10, -1);
    // The award is recomputed on the stored record: 30 × 1.1 = 33.
    EXPECT_EQ(chapter().promoteSaveDic.at(1).AwardExp, 33);
}

TEST_F(PromoteSaveTest, PeoplePriceStaysAtTheTopAndPastTheEndOfItsList) {
    // One record passes through the cases in order, so the 300 set at level 3 is already in place
    // when levels 4 and 5 run.
    PromoteSave s(1);
    struct Case {
        std::int32_t level;
        std::int64_t price;
        bool logged;
    };
    // The list has three prices: level 4 runs past it and level 5 is the top; both keep the last one.
    const Case cases[] = {{2, 200, false}, {3, 300, false}, {4, 300, true}, {5, 300, false}};
    for (const Case& c : cases) {
        testutil::LogCapture log;
        s.Recruit_lv = c.level;
        s.SetRecruit_Count();
        EXPECT_EQ(s.Recruit_Count, c.level);
        EXPECT_EQ(s.RecruitUp_Gold_new, BigInteger(c.price)) << c.level;
        EXPECT_EQ(!log.Errors().empty(), c.logged) << c.level;
    }
}

TEST_F(PromoteSaveTest, PrimaryStationWithNoChanceKeepsTheLastCandidate) {
    for (std::int32_t id : {10003, 10010, 10001}) chance(id, 0);
    const PromoteSave s(1);
    // Equal chances favour the later candidate even at 0, and the station's specific magician
    // stands last in the list. The slot is therefore filled although nobody has a chance.
    EXPECT_EQ(s.PromoteMagician[0], 10001);
}

TEST_F(PromoteSaveTest, IntermediateStationTakesItsOwnMagicianThenTheBestChances) {
    chance(10005, 20);
    chance(10006, 50);
    chance(10013, 20);
    chance(10012, 0);
    chance(10011, 70);
    PromoteSave s(2);
    EXPECT_EQ(s.Level, save::AdvanceLevel::AL_Intermediate);
    // 10012 takes the first slot in spite of its chance of 0; the other two go to the best of the
    // rest, 70 and 50. The 0 in the specific list is skipped.
    EXPECT_EQ(s.PromoteMagician, (std::vector<std::int32_t>{10012, 10011, 10006}));
    // The sorted order is kept, ties in their old order; the station's own magician was appended.
    EXPECT_EQ(s.PromoteAllMagician, (std::vector<std::int32_t>{10011, 10006, 10005, 10013, 10012}));

    // A classroom stage change re-chooses every station of the chapter through the hook.
    chapter().promoteSaveDic.emplace(2, s);
    // The stored record keeps its old choice until the hook runs. After it, 10005 with 90 moves
    // ahead of 10011 with 70, and 10006 drops out.
    chance(10005, 90);
    for (auto& [id, station] : chapter().promoteSaveDic) PlayerDataMgr::Hooks().SetPromoteMagician(station);
    EXPECT_EQ(chapter().promoteSaveDic.at(2).PromoteMagician,
              (std::vector<std::int32_t>{10012, 10005, 10011}));
}

}  // namespace
}  // namespace living::test

namespace living::test {
namespace {

// ---- the fruit record ------------------------------------------------------------------------------------

TEST_F(FruitSkillMgrTest, APlantedFruitStoresEachSkilledSlotBySource) {
    Bend rows(FruitLevelData_Data::DataArray);
    Bend length(FruitLevelData_Data::ArrayLenth);
    FruitLevelData_Property row;
    row.ID = 901;
    row.level = 1;
    row.FruitSkill1ID = 16;  // holy water, one amount: no source
    row.Skill1Effect = std::vector<float>{7};
    row.FruitSkill2ID = 0;  // an empty slot stores nothing, whatever its array holds
    row.Skill2Effect = std::vector<float>{17, 50};
    row.FruitSkill3ID = 4;  // per magician: the sources first, then their amounts
    // The array is split in the middle: 10005 pairs with 20 and 10006 with 30.
    row.Skill3Effect = std::vector<float>{10005, 10006, 20, 30};
    rows->push_back(row);
    *length = static_cast<int>(rows->size());

    const save::TechTreeSave fruit(901);
    EXPECT_EQ(fruit.TruitLevl, 1);
    ASSERT_EQ(fruit.skillProb_arr[0].size(), 1u);
    // A slot with a single amount becomes one entry whose source is -1.
    EXPECT_FLOAT_EQ(fruit.skillProb_arr[0][0].functionID, -1);
    PlayerDataMgr::AddFruit(fruit);

    // Comparing the whole set of totals also catches a value from the empty slot landing in some
    // unrelated total.
    save::AllFruitSkillBonusCount expected;
    expected.AddholyWaterProb = 7;
    expected.MagicianPromProb_Arr = {FruitSikllEffect(10005, 20), FruitSikllEffect(10006, 30)};
    EXPECT_EQ(fruits(), expected);
}

}  // namespace
}  // namespace living::test
