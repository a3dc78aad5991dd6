// The ranking robots: generation bands, ordering with ties, unique names, the daily growth and the rank.
#include <set>

#include "TowerFixture.h"

namespace adventure::test {
namespace {

// Checks how the ranking robots are drawn, sorted, named and grown, and where the player lands
// among them. The tests put robots straight into the sub save's list, or let OnInit draw them,
// then run one RobotMgr step and read the same list back. Growth needs a second chapter, a ranking
// save and a clock moved on to another day, so those are set up before RenovateRankingLing. The
// expected numbers follow from the fixture's tables.
class RobotMgrTest : public TowerTest {};

// A band runs from the previous bound up to, but not including, its own. With all the weight on
// the third, the bounds 20 and 40 give floors 20 to 39. With no weight at all no band can be
// picked, and the floor falls back to 0 to 49.
TEST_F(RobotMgrTest, GenerationDrawsEachRobotsFloorInsideItsBand) {
    struct Case {
        std::vector<std::int32_t> weights, bounds;
        std::int32_t lo, hi;
        bool fallback;
    };
    for (const Case& c :
         {Case{{0, 0, 10}, {5, 20, 40}, 20, 39, false}, Case{{0, 0, 0}, {5, 20, 40}, 0, 49, true}}) {
        Tower_RankingList_Data::DataArray[0].RandomByWeight = c.weights;
        Tower_RankingList_Data::DataArray[0].RobotRandFloos = c.bounds;
        robots().clear();
        // The log is emptied for each case, so that the errors counted below are its own: one for
        // each of the 500 robots, or none.
        log.lines.clear();
        RobotMgr::OnInit();
        ASSERT_EQ(robots().size(), 500u);
        for (const auto& r : robots()) {
            EXPECT_GE(r.floos(), c.lo);
            EXPECT_LE(r.floos(), c.hi);
            // The floor is used as a zero-based index, so the power is measured against the next
            // floor's need: floor 20 reads row 20, which is floor 21 and needs 2100.
            EXPECT_GE(r.cambatPower, RankTower_Data::DataArray[std::size_t(r.floos())].NeedCombat);
        }
        const auto fallbacks = std::count_if(log.lines.begin(), log.lines.end(), [](const auto& l) {
            return l.level == engine::log::Level::Error && l.text.starts_with("随机");
        });
        EXPECT_EQ(fallbacks, c.fallback ? 500 : 0);
    }
}

TEST_F(RobotMgrTest, TiesNearTheTopGoByPowerAndCappedFloorsTie) {
    // Floors 350, 420 and 300 all count as the MaxFloor of 300, so power alone orders them: 30,
    // 20, 10. Without the cap the powers would read 30, 10, 20.
    save::List<save::RankingRobotData> list = {robot(350, 10), robot(420, 30), robot(300, 20), robot(5, 1)};
    RobotMgr::CompareToRobot_floos(list);
    EXPECT_EQ(list[0].cambatPower, 30);
    EXPECT_EQ(list[1].cambatPower, 20);
    EXPECT_EQ(list[2].cambatPower, 10);
    EXPECT_EQ(list[3].cambatPower, 1);

    // A run over positions 140 to 160 ends beyond the window: it keeps the order the sort left.
    save::List<save::RankingRobotData> wide;
    // Floors 300 down to 161 are all different and above 100, so the tied run starts at position
    // 140 exactly.
    for (int i = 0; i < 140; ++i) wide.push_back(robot(300 - i, 0));
    for (int i = 0; i < 21; ++i) wide.push_back(robot(100, i));
    RobotMgr::CompareToRobot_floos(wide);
    std::vector<std::int32_t> run;
    for (int i = 140; i <= 160; ++i) run.push_back(wide[std::size_t(i)].cambatPower);
    // Only the full order by power, 20 down to 0, is ruled out; the order the run does have is
    // left open.
    EXPECT_FALSE(std::is_sorted(run.begin(), run.end(), std::greater<>()));
}

TEST_F(RobotMgrTest, NamesStayUniqueAndABadNameRowIsReplaced) {
    RobotMgr::OnInit();
    auto unique = [&] {
        std::set<std::int32_t> seen;
        // Looks ten places past the 50 shown robots: those may have no name, which is -1, but a
        // name they do hold must not clash.
        for (std::size_t i = 0; i < 60; ++i)
            if (robots()[i].nameIndex != -1 && !seen.insert(robots()[i].nameIndex).second) return false;
        for (std::size_t i = 0; i < 50; ++i)
            if (robots()[i].nameIndex < 0 || robots()[i].nameIndex >= 100) return false;
        return true;
    };
    EXPECT_TRUE(unique());
    // One index far beyond the 100 name rows and one duplicate, both inside the shown part, for
    // NameShown to repair.
    robots()[3].nameIndex = 4000;
    robots()[4].nameIndex = robots()[2].nameIndex;
    RobotMgr::NameShown(robots());
    EXPECT_TRUE(unique());
    EXPECT_NE(robots()[3].nameIndex, 4000);

    twoChapters();
    data().wizardTower_RankingSave = ranking::Create();
    // Growth moves robots in and out of the shown places, so names are checked after each of three
    // separate days.
    for (int day = 0; day < 3; ++day) {
        advanceDays(1);
        RobotMgr::RenovateRankingLing();
        EXPECT_TRUE(unique());
    }
}

TEST_F(RobotMgrTest, TheDailyGrowthStepsEachBandOnceWhateverTheAbsence) {
    twoChapters();
    data().wizardTower_RankingSave = ranking::Create();
    data().TowerLayer = 60;  // the player stands in band 2
    // floor -> expected floor after one growth
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {0, 1},      // band 1 includes its lower bound
        {50, 51},    // 50 is band 1's, not band 2's
        {55, 61},    // band 2 at or below the player
        {60, 66},    // level with the player
        {70, 72},    // band 2 above the player
        {120, 123},  // band 3
        {160, 170},  // band 10
        {250, 254},  // band 4
        {299, 300},  // clamped to MaxFloor after its power was computed
    };
    robots().clear();
    for (auto [floor, after] : cases) robots().push_back(robot(floor, 0));
    // Five days away must still give one step: floor 0 goes to 1, not 5.
    advanceDays(5);
    RobotMgr::RenovateRankingLing();
    // Growth sorts the list again, so floors are compared without regard to position.
    std::multiset<std::int32_t> got, want;
    for (const auto& r : robots()) got.insert(r.floos());
    for (auto [floor, after] : cases) want.insert(after);
    EXPECT_EQ(got, want);
    EXPECT_TRUE(log.HasInfo("刷新一次排行"));
    EXPECT_TRUE(subSaveWritten());
    EXPECT_GE(robots()[0].cambatPower,
              RankTower_Data::DataArray[300].NeedCombat);  // the capped floor prices it

    // The same calendar day again: nothing grows.
    RobotMgr::RenovateRankingLing();
    std::multiset<std::int32_t> again;
    for (const auto& r : robots()) again.insert(r.floos());
    EXPECT_EQ(again, want);
}

TEST_F(RobotMgrTest, TheRankComesFromTheTableWhileLowElseFromTheWalk) {
    data().haveWizardGuideDic[10005].conbatPower = 700;
    robots() = {robot(50, 900), robot(50, 700), robot(40, 1)};
    struct Case {
        std::int32_t layer, rank;
    };
    // Layer 7 has a table row, and 5000 - 7 is 4993. Past the table's 10 rows the robots are
    // walked: at 50 the player trails the 900 but goes ahead of the equal 700, giving 2; at 45
    // both robots on 50 are ahead, giving 3.
    for (const Case& c : {Case{7, 4993}, Case{50, 2}, Case{51, 1}, Case{45, 3}}) {
        data().TowerLayer = c.layer;
        save::WizardTower_RankingSave r;
        EXPECT_EQ(ranking::GetPlayerRanking(r), c.rank) << c.layer;
        EXPECT_EQ(r.curRanking, c.rank);
    }
    robots() = {robot(300, 1), robot(290, 1)};
    data().TowerLayer = 20;
    save::WizardTower_RankingSave r;
    // With every robot above the player the walk finds no place, and the rank is 1000 rather than
    // 3.
    EXPECT_EQ(ranking::GetPlayerRanking(r), 1000);
}

}  // namespace
}  // namespace adventure::test
