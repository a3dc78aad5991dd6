// The promotion stations: which classroom counts open them, the success roll and its kinds per chapter,
// the ring's countdown and reward rules, the routing at the check point, the completion check and the
// station panel's purchases and star rule.
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <vector>

#include "LogCapture.h"
#include "core/Random.h"
#include "core/UpgradeChecks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "living/AdvancePanel.h"
#include "living/Advance_Upgrade.h"
#include "living/FruitSkillMgr.h"
#include "living/Promote.h"
#include "living/PromoteMgr.h"
#include "living/PromoteUpgradeLine.h"
#include "save/PlayerDataHooks.h"
#include "save/PlayerDataMgr.h"
#include "save/ShippedTables.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"

namespace living::test {
namespace {

using save::BigInteger;
using save::PlayerDataMgr;

// Plays back float rolls as well as integer draws (the shared scripted generator plays integers only).
class ScriptedRolls final : public core::IRandom {
public:
    std::deque<float> floats;
    std::deque<int> ints;
    int Range(int min, int max) override {
        if (ints.empty()) return min;
        const int v = ints.front();
        ints.pop_front();
        return std::clamp(v, min, std::max(min, max - 1));
    }
    float Range(float min, float max) override {
        if (floats.empty()) return max;
        const float v = floats.front();
        floats.pop_front();
        return std::clamp(v, min, max);
    }
};

class PromoteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { save::test::LoadShippedTables(); }
    void SetUp() override {
        PlayerDataMgr::LinkTables();
        Chapter(1);
        FruitSkillMgr::ConnectPromoteHooks();
        core::SetRand(&random);
    }
    void TearDown() override {
        core::SetRand(nullptr);
        PlayerDataMgr::Hooks().ComputeGuideCond = nullptr;
        PlayerDataMgr::Reset();
    }
    // A blank save in chapter c with that chapter's record.
    void Chapter(int c) {
        save::test::BlankSave(c).chapterDic[c];
        for (int id = 10001; id <= 10017; ++id)
            PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[id].id = id;
    }
    void Chance(int id, float percent) {
        PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[id].prob = percent;
    }
    int Stations() { return static_cast<int>(PlayerDataMgr::GetPromoteDataList(-1, 0)->size()); }
    bool Owns(int id) { return PlayerDataMgr::GetHaveWizardGuide(id) != nullptr; }

    engine::World world;
    ScriptedRolls random;
};

// Opening classrooms one by one: stations appear at exactly the 4th and 7th classroom in chapters 1 and 3,
// at the 6th in chapter 4, never in chapter 2; only chapter 1's first station asks for the tutorial.
TEST_F(PromoteTest, StationsOpenAtTheirChaptersClassroomCounts) {
    struct Case {
        int chapter;
        std::vector<int> opensAt;
    } cases[] = {{1, {4, 7}}, {2, {}}, {3, {4, 7}}, {4, {6}}};
    for (const Case& c : cases) {
        Chapter(c.chapter);
        std::vector<save::GuideStep> guides;
        PlayerDataMgr::Hooks().ComputeGuideCond = [&](save::GuideStep s) { guides.push_back(s); };
        std::vector<int> opened;
        for (int count = 1; count <= 10; ++count) {
            const int before = Stations();
            PromoteMgr::CheckUnlockPromote(count);
            if (Stations() > before) opened.push_back(count);
        }
        EXPECT_EQ(opened, c.opensAt) << "chapter " << c.chapter;
        const auto expected =
            c.chapter == 1 ? std::vector{save::GuideStep::Guide_Promote} : std::vector<save::GuideStep>{};
        EXPECT_EQ(guides, expected) << "chapter " << c.chapter;
        for (const auto& [id, s] : *PlayerDataMgr::GetPromoteDataList(-1, 0)) {
            EXPECT_EQ(s.id, id);
            EXPECT_EQ(s.promoteLevel, 1);
        }
    }
}

// The roll is a float from 0.1 to 100.1 that passes at or below the chance.
TEST_F(PromoteTest, TheRollPassesAtOrBelowTheChance) {
    struct Case {
        float roll, chance;
        bool passes;
    } cases[] = {{60.0f, 60.0f, true},   {60.01f, 60.0f, false},   {0.1f, 0.0f, false},
                 {100.0f, 100.0f, true}, {100.05f, 100.0f, false}, {0.1f, 0.1f, true}};
    for (const Case& c : cases) {
        random.floats = {c.roll};
        EXPECT_EQ(PromoteMgr::Roll(c.chance), c.passes) << c.roll << " against " << c.chance;
    }
}

TEST_F(PromoteTest, ACertainChanceFailsAboutOnceInAThousandRolls) {
    core::MtRandom seeded(20261229);
    core::SetRand(&seeded);
    int fails = 0;
    const int rolls = 200000;
    for (int i = 0; i < rolls; ++i) fails += PromoteMgr::Roll(100.0f) ? 0 : 1;
    // The rolls above 100 are 0.1 of the 100-wide range.
    EXPECT_NEAR(static_cast<double>(fails) / rolls, 0.001, 0.0003);
}

// Chapter 1: the primary station rolls its one magician; the intermediate one rolls 10005, 10006 and 10009
// in order (whatever it held before) and draws evenly among the successes.
TEST_F(PromoteTest, ChapterOneStationsRollTheirKinds) {
    PromoteMgr::CheckUnlockPromote(4);
    PromoteMgr::CheckUnlockPromote(7);
    save::PromoteSave& primary = *PlayerDataMgr::GetPromoteData(1);
    save::PromoteSave& second = *PlayerDataMgr::GetPromoteData(2);
    ASSERT_EQ(primary.Level, save::AdvanceLevel::AL_Primary);
    ASSERT_EQ(second.Level, save::AdvanceLevel::AL_Intermediate);
    ASSERT_EQ(primary.PromoteMagician[0], 10003);

    Chance(10003, 50);
    int got = 0;
    random.floats = {50.5f};
    EXPECT_FALSE(PromoteMgr::GetPromoteIsSucceed(1, 10000, false, got));
    EXPECT_EQ(got, -1);
    random.floats = {49.0f};
    EXPECT_TRUE(PromoteMgr::GetPromoteIsSucceed(1, 10000, false, got));
    EXPECT_EQ(got, 10003);
    EXPECT_TRUE(Owns(10003));

    second.PromoteMagician = save::Array<std::int32_t>{10006, 0, 0};
    Chance(10005, 30);
    Chance(10006, 30);
    Chance(10009, 30);
    // 10009 has no chance while classroom 8 is closed.
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(10009), 0);
    random.floats = {10.0f, 20.0f, 0.1f};  // 10005 and 10006 pass
    random.ints = {1};                     // the second of the two
    EXPECT_TRUE(PromoteMgr::GetPromoteIsSucceed(2, 10000, false, got));
    EXPECT_EQ(got, 10006);
    EXPECT_EQ((std::vector<int>(second.PromoteMagician.begin(), second.PromoteMagician.end())),
              (std::vector<int>{10005, 10006, 10009}));
    random.floats = {90.0f, 90.0f, 90.0f};
    EXPECT_FALSE(PromoteMgr::GetPromoteIsSucceed(2, 10000, false, got));
}

// Chapter 3's intermediate station: the fire seat tries 10014 first, the ice seat 10013, then 10012; the
// result's old figure is always 10011.
TEST_F(PromoteTest, ChapterThreeIntermediateTriesTheSeatsKindThenTheCommonOne) {
    Chapter(3);
    std::vector<std::pair<int, int>> results;
    PlayerDataMgr::Hooks().PlayPromoteSkeleton = [&](int oldId, int newId, int, bool) {
        results.emplace_back(oldId, newId);
    };
    PromoteMgr::CheckUnlockPromote(4);
    PromoteMgr::CheckUnlockPromote(7);
    for (int id : {10012, 10013, 10014}) Chance(id, 50);
    int got = 0;
    random.floats = {10.0f};
    EXPECT_TRUE(PromoteMgr::GetPromoteIsSucceed(2, 10000, true, got));
    EXPECT_EQ(got, 10014);
    random.floats = {10.0f};
    EXPECT_TRUE(PromoteMgr::GetPromoteIsSucceed(2, 10000, false, got));
    EXPECT_EQ(got, 10013);
    random.floats = {90.0f, 10.0f};
    EXPECT_TRUE(PromoteMgr::GetPromoteIsSucceed(2, 10000, false, got));
    EXPECT_EQ(got, 10012);
    random.floats = {90.0f, 90.0f};
    EXPECT_FALSE(PromoteMgr::GetPromoteIsSucceed(2, 10000, true, got));
    const std::vector<std::pair<int, int>> expected{{10011, 10014}, {10011, 10013}, {10011, 10012}};
    EXPECT_EQ(results, expected);
    PlayerDataMgr::Hooks().PlayPromoteSkeleton = nullptr;
}

TEST_F(PromoteTest, ABadGradeOrAMissingStationNeverPromotes) {
    LogCapture log;
    PromoteMgr::CheckUnlockPromote(4);
    PlayerDataMgr::GetPromoteData(1)->Level = save::AdvanceLevel::ZERO;
    int got = 0;
    EXPECT_FALSE(PromoteMgr::GetPromoteIsSucceed(1, 10000, false, got));
    EXPECT_FALSE(PromoteMgr::GetPromoteIsSucceed(2, 10000, false, got));  // not open
    EXPECT_TRUE(log.HasError("进阶器等阶不对1"));
    Chapter(2);
    EXPECT_FALSE(PromoteMgr::GetPromoteIsSucceed(3, 10000, false, got));
}

// A time upgrade cuts the running countdown to r - |r - T|, never below 0.
TEST_F(PromoteTest, ATimeUpgradeCutsTheRunningCountdown) {
    struct Case {
        float left, length, after;
    } cases[] = {{5, 9, 1}, {5, 5, 5}, {8, 3, 3}, {2, 10, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PromoteUpgradeLine::CutRemaining(c.left, c.length), c.after)
            << c.left << "/" << c.length;
}

// The countdown runs on below 0 while a student is still walking to its place, and ends once it stands.
TEST_F(PromoteTest, TheCountdownWaitsForTheStudentOnTheStep) {
    engine::GameObject* o = engine::GameObject::Create("UpgradeLine");
    auto* ring = o->AddComponent<PromoteUpgradeLine>();
    ring->cur_promoteTime = 2;
    ring->recordPromoteTime = 2;
    ring->startPromote = true;
    ring->needWait = true;
    ring->Tick(3);
    EXPECT_TRUE(ring->startPromote);
    EXPECT_LT(ring->recordPromoteTime, 0);
    ring->needWait = false;
    ring->Tick(0.1f);
    EXPECT_FALSE(ring->startPromote);
}

// Students kept in the ring after a cycle number from the front: the third of three still walking gets
// place 0 (as 3 - 1 - 2), so the next countdown starts when it arrives; two kept take 1 and 0.
TEST_F(PromoteTest, KeptStudentsNeverLeavePlaceZeroEmpty) {
    EXPECT_EQ(PromoteUpgradeLine::KeptPlace(1, 0), 0);
    EXPECT_EQ(PromoteUpgradeLine::KeptPlace(2, 0), 1);
    EXPECT_EQ(PromoteUpgradeLine::KeptPlace(2, 1), 0);
}

// One reward per ring: the factor adds divination and celebration (and the ranking award when it runs);
// a divination bonus too small to change the amount still adds 1 to each.
TEST_F(PromoteTest, TheRingsRewardFollowsItsFactor) {
    EXPECT_FLOAT_EQ(PromoteUpgradeLine::RewardFactor(0, 0, 50, false), 1.0f);
    EXPECT_FLOAT_EQ(PromoteUpgradeLine::RewardFactor(10, 20, 50, true), 1.8f);
    EXPECT_FLOAT_EQ(PromoteUpgradeLine::RewardFactor(10, 20, 50, false), 1.3f);
    BigInteger money;
    std::int32_t exp = 0;
    PromoteUpgradeLine::ScaleReward(BigInteger(3), 4, PromoteUpgradeLine::RewardFactor(5, 0, 0, false), true,
                                    money, exp);
    EXPECT_EQ(money, BigInteger(4));
    EXPECT_EQ(exp, 5);
    PromoteUpgradeLine::ScaleReward(BigInteger(100), 20, 1.5f, false, money, exp);
    EXPECT_EQ(money, BigInteger(150));
    EXPECT_EQ(exp, 30);
}

// Wizard chips are 32-bit: rewards that would pass the maximum leave it there, never wrap to negative.
TEST_F(PromoteTest, ChipRewardsSaturateAtTheMaximum) {
    LogCapture log;
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    PlayerDataMgr::SetWizardChip(top);
    PlayerDataMgr::SetWizardChip(top);
    EXPECT_EQ(PlayerDataMgr::GetWizardChip(), top);
    EXPECT_TRUE(log.Errors().empty());
}

// At the check point: a free ring with nobody waiting lets the student in, a waiting queue is never
// overtaken, a full ring sends it to the queue until five wait, then it turns back.
TEST_F(PromoteTest, TheCheckPointRoutesByRingAndQueue) {
    using R = Promote::Route;
    struct Case {
        int c, m, q;
        R route;
    } cases[] = {{0, 1, 0, R::Enter},
                 {1, 3, 2, R::Queue},
                 {1, 1, 4, R::Queue},
                 {1, 1, 5, R::TurnBack},
                 {5, 5, 0, R::Queue}};
    for (const Case& c : cases) EXPECT_EQ(Promote::Decide(c.c, c.m, c.q, 5), c.route) << c.c << c.m << c.q;
}

// Completion: two stations (one in chapter 4), every level at its maximum.
TEST_F(PromoteTest, TheStationsCountAsCompleteOnlyAllAtTheirMaxima) {
    auto maxOut = [](int id) {
        save::PromoteSave& s = *PlayerDataMgr::GetPromoteData(id);
        const AdcancerUpMsg_PropertyBase* up = AdcancerUpMsg_DataBase::GetPropertyByIndex(id - 1, -1);
        s.Fee_lv = up->MaxFeeLv;
        s.Service_lv = up->MaxTimeLv;
        s.Recruit_lv = up->ClerkMaxLv;
    };
    PromoteMgr::CheckUnlockPromote(4);
    maxOut(1);
    EXPECT_FALSE(core::CheckPromoteRoom());  // the second station is still to come
    PromoteMgr::CheckUnlockPromote(7);
    EXPECT_FALSE(core::CheckPromoteRoom());
    maxOut(2);
    EXPECT_TRUE(core::CheckPromoteRoom());
    PlayerDataMgr::GetPromoteData(2)->Service_lv -= 1;
    EXPECT_FALSE(core::CheckPromoteRoom());
    Chapter(4);
    PromoteMgr::CheckUnlockPromote(6);
    maxOut(1);
    EXPECT_TRUE(core::CheckPromoteRoom());
}

// The panel's purchases read the price and the level again at the tap: short of gold or at the top, the
// tap pays nothing; a people-number purchase raises the places and the pending descriptor.
TEST_F(PromoteTest, PanelPurchasesCheckThePriceAtTheTap) {
    PlayerDataMgr::SetNowGuidePro(
        save::GuideStep::Guide_ContinOver);  // purchases pay once the opening is over
    PromoteMgr::CheckUnlockPromote(4);
    save::PromoteSave& s = *PlayerDataMgr::GetPromoteData(1);
    auto* panel = engine::GameObject::Create("Advance_Upgrade")->AddComponent<Advance_Upgrade>();
    panel->OnStart(s);

    PlayerDataMgr::SetGold(s.ServiceUp_Gold_new - 1 - PlayerDataMgr::GetGold());
    EXPECT_FALSE(panel->upgradeTime());
    EXPECT_EQ(s.Service_lv, 1);

    const BigInteger price = s.ServiceUp_Gold_new + s.RecruitUp_Gold_new;
    PlayerDataMgr::SetGold(price - PlayerDataMgr::GetGold());
    const BigInteger gold = PlayerDataMgr::GetGold();
    const float before = s.Service_Time;
    EXPECT_TRUE(panel->upgradeTime());
    EXPECT_EQ(s.Service_lv, 2);
    EXPECT_LT(s.Service_Time, before);
    EXPECT_EQ(panel->upgradeEff().newLevel, panel->upgradeEff().oldLevel) << "a time upgrade adds no place";
    EXPECT_TRUE(panel->upPeopleNum());
    EXPECT_EQ(s.Recruit_lv, 2);
    EXPECT_EQ(s.promoteLevel, 2);
    EXPECT_EQ(panel->upgradeEff().newLevel, panel->upgradeEff().oldLevel + 1);
    EXPECT_EQ(PlayerDataMgr::GetGold(), gold - price);

    const AdcancerUpMsg_PropertyBase* up = AdcancerUpMsg_DataBase::GetPropertyByIndex(0, -1);
    s.Fee_lv = up->MaxFeeLv;
    PlayerDataMgr::SetGold(BigInteger(1000000000));
    const BigInteger rich = PlayerDataMgr::GetGold();
    EXPECT_FALSE(panel->upgradeFee());
    EXPECT_EQ(s.Fee_lv, up->MaxFeeLv);
    EXPECT_EQ(PlayerDataMgr::GetGold(), rich);

    // A loaded record above the table's maxima comes down when the panel opens.
    s.Service_lv = up->MaxTimeLv + 3;
    panel->OnStart(s);
    EXPECT_EQ(s.Service_lv, up->MaxTimeLv);
}

TEST_F(PromoteTest, TheStarRule) {
    struct Case {
        int s, icon, lit;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {3, 1, 3}, {4, 2, 1}, {6, 2, 3}, {7, 3, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(AdvancePanel::StarIconNumber(c.s), c.icon) << c.s;
        int lit = 0;
        for (int i = 0; i < 3; ++i) lit += AdvancePanel::StarLit(c.s, i) ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << c.s;
    }
}

TEST_F(PromoteTest, TheChanceListShowsTheChaptersMagicians) {
    std::vector<int> shown;
    for (int id = 10001; id <= 10017; ++id)
        if (AdvancePanel::ProbListShows(2, id)) shown.push_back(id);
    EXPECT_EQ(shown, (std::vector<int>{10007, 10008, 10010}));
    EXPECT_FALSE(AdvancePanel::ProbListShows(1, 10002));
    EXPECT_EQ(AdvancePanel::IntermediateCards(3), (std::array<int, 3>{10013, 10014, 10012}));
}

}  // namespace
}  // namespace living::test
