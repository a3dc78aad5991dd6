// Weighted draws and shuffles: exact draws with a scripted generator, fairness with a seeded one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "LogCapture.h"
#include "ScriptedRandom.h"
#include "core/MathTools.h"

namespace {

// Checks the random ranges, the weighted pick and the two shuffles. A scripted generator supplies
// chosen draws where an exact index is expected, and a seeded one supplies many draws where only
// the spread matters. The functions take the generator as an argument, while some calls leave it
// out and use the default.
TEST(Random, IntegerRangesExcludeTheirMaximumFloatRangesStayInside) {
    core::MtRandom random(7);
    std::array<int, 4> seen{};
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[v];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range gives its minimum.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2147483646, 2147483647), 2147483646);
    for (int i = 0; i < 2000; ++i) {
        const float f = random.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(random.Range(1.25f, 1.25f), 1.25f);
}

TEST(Random, SeededGeneratorsRepeatAndTheGameGeneratorCanBeReplaced) {
    core::MtRandom a(123), b(123);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
    ScriptedRandom scripted({4});
    core::SetRand(&scripted);
    EXPECT_EQ(core::Rand().Range(0, 10), 4);
    // The scripted generator is a local, so the game must be handed back its own before the test
    // ends.
    core::SetRand(nullptr);
    EXPECT_NE(&core::Rand(), &scripted);
}

// The weights add up to 6. Draws 0 to 2 fall to index 1, draw 3 to index 2, and draws 4 and 5 to
// index 4.
TEST(GetRandIndexByWeidth, EachIndexTakesExactlyItsWeightInDraws) {
    const std::vector<int> weights = {0, 3, 1, 0, 2};
    std::vector<int> picks;
    for (int draw = 0; draw < 6; ++draw) {
        ScriptedRandom random({draw});
        picks.push_back(core::GetRandIndexByWeidth(weights, -1, random));
        EXPECT_EQ(random.Ranges().back(), std::make_pair(0, 6));  // -1 sums the weights
    }
    EXPECT_EQ(picks, (std::vector<int>{1, 1, 1, 2, 4, 4}));  // weight 0 is never picked
    const std::array<int, 2> array = {1, 1};
    ScriptedRandom last({1});
    EXPECT_EQ(core::GetRandIndexByWeidth(array, 2, last), 1);
}

// With a stated total of 10, draw 9 lies beyond the real sum of 5 and no index holds it. An empty
// list fails the same way, and 0 comes back although it has no element 0.
TEST(GetRandIndexByWeidth, ATotalPastTheWeightsLogsAndGivesZero) {
    LogCapture log;
    ScriptedRandom random({9});
    EXPECT_EQ(core::GetRandIndexByWeidth(std::vector<int>{2, 3}, 10, random), 0);
    EXPECT_EQ(log.ErrorsWith("算法有误，找不到权重下标！请打死写这个算法的人！"), 1);
    EXPECT_EQ(core::GetRandIndexByWeidth(std::vector<int>{}, -1, random), 0);
    EXPECT_EQ(log.ErrorsWith("算法有误，找不到权重下标！请打死写这个算法的人！"), 2);
}

// Every order of three elements should come up about as often; the naive swap-with-any shuffle would give
// some orders 4/27 and others 5/27 of the time.
template <class Shuffle>
void expectUniformOverPermutations(Shuffle shuffle) {
    // The fixed seed makes the counts repeat from run to run.
    core::MtRandom random(2024);
    std::map<std::vector<int>, int> counts;
    const int runs = 60000;
    for (int i = 0; i < runs; ++i) ++counts[shuffle(random)];
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // Each of the six orders is expected 10000 times. The naive shuffle would give about 8889
        // or 11111, both outside these bounds, while chance alone strays by roughly 91.
        EXPECT_GT(count, 9500) << order[0] << order[1] << order[2];
        EXPECT_LT(count, 10500) << order[0] << order[1] << order[2];
    }
}

TEST(RandomList, AllOrdersEquallyLikelyAndTheSourceKept) {
    const std::vector<int> source = {1, 2, 3};
    expectUniformOverPermutations([&](core::IRandom& r) { return core::RandomList(source, r); });
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(core::RandomList(std::vector<int>{}).empty());
}

TEST(RandomArray, ShufflesInPlaceUniformly) {
    expectUniformOverPermutations([](core::IRandom& r) {
        std::vector<int> array = {1, 2, 3};
        core::RandomArray(array, r);
        return array;
    });
    std::vector<int> one = {42};
    // The same address shows that the caller's own array comes back, not a copy.
    EXPECT_EQ(&core::RandomArray(one), &one);
    EXPECT_EQ(one, std::vector<int>{42});
    std::vector<int> empty;
    EXPECT_TRUE(core::RandomArray(empty).empty());
    std::vector<int> many = {5, 1, 4, 2, 3, 9, 7};
    core::RandomArray(many);
    // The order is random, so sorting leaves only the question of whether an element was lost or
    // doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 7, 9}));
}

}  // namespace
