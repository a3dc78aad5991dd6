// Chapter 1's play-through: the test player plays the first two game-hours of chapter 1 from a new save,
// tutorial included, with an eight-hour absence on the way, and meets its pacing and offline targets; and
// the strategies' choice among offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <fmt/format.h>

#include "TempDir.h"
#include "play/player/Strategy.h"
#include "play/player/TestPlayer.h"
#include "play/player/Verdict.h"

namespace {

using play::Offer;

Offer offer(const std::string& kind, long long cost, bool jewels = false) {
    Offer o;
    o.kind = kind;
    o.where = kind + std::to_string(cost);
    o.cost = cost;
    o.gain = play::GainOf(kind);
    o.jewels = jewels;
    return o;
}

TEST(PlayStrategy, ChoosesAmongTheAffordableAndSavesForABuildInReach) {
    struct Case {
        const char* what;
        std::string strategy;
        long long gold;
        double income;
        std::vector<Offer> offers;
        std::string chosen;  // empty: waits
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"nothing affordable", "greedy", 50, 10, {offer("level", 60), offer("build", 500)}, ""},
        {"greedy takes most gain per gold", "greedy", 1000, 0, {offer("line", 100), offer("level", 150)}, "level150"},
        {"cheapest takes the cheapest", "cheapest", 1000, 0, {offer("line", 100), offer("level", 150)}, "line100"},
        {"a build in reach is saved for", "greedy", 900, 200, {offer("level", 300), offer("build", 1200)}, ""},
        {"small change is still spent", "greedy", 900, 200, {offer("seat", 20), offer("build", 1200)}, "seat20"},
        {"an affordable build beats the upgrades", "greedy", 2000, 100, {offer("level", 300), offer("build", 1500)},
         "build1500"},
        {"an affordable build goes before cheaper upgrades", "greedy", 12000, 800,
         {offer("level", 224), offer("build", 11154)}, "build11154"},
        {"a build out of reach is not saved for", "greedy", 900, 10, {offer("level", 300), offer("build", 50000)},
         "level300"},
        {"jewels are not gold", "cheapest", 1000, 0, {offer("relic", 20, true), offer("level", 150)}, "level150"},
        {"a jewel price is no build to save for", "greedy", 900, 200, {offer("build", 1200, true), offer("level", 300)},
         "level300"},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto strategy = play::MakeStrategy(c.strategy);
        ASSERT_TRUE(strategy);
        const Offer* o = strategy->Choose(c.offers, c.gold, c.income);
        EXPECT_EQ(o ? o->where : std::string(), c.chosen) << c.what;
    }
    EXPECT_FALSE(play::MakeStrategy("random"));
}

// The verdict of a four-chapter play: every target with its figure and pass or fail, one absence's share
// out of its band failing the whole play, a chapter left incomplete failing, and the chapter the play
// stopped in early judged on what it reached.
TEST(PlayVerdict, JudgesEveryTargetOfAFourChapterPlay) {
    play::Recorder r;
    // Entered at minutes 0, 300, 700 and 1000; chapter 4 is left 8 minutes in, before its targets are due.
    const int entered[] = {0, 300, 700, 1000}, end = 1008;
    for (int m = 1; m <= end; ++m) {
        const int chapter = m >= 1000 ? 4 : m >= 700 ? 3 : m >= 300 ? 2 : 1;
        play::MinuteRow row;
        row.minute = m;
        row.chapter = chapter;
        row.affordable = !(chapter == 2 && m >= 310 && m < 317);  // a 7-minute wait in chapter 2
        r.Row(row);
    }
    r.Event({0.8, 1, "upgrade", "level", 20});
    r.Event({1.5, 1, "build", "classroom", 500});
    for (int c = 1; c <= 4; ++c) {
        if (c > 1) r.Event({double(entered[c - 1]), c, "chapter", "entered", 0});
        if (c != 3 && c != 4) r.Event({entered[c - 1] + 2.5, c, "classroom2", "second", 0, 2.5});
        if (c < 3) r.Event({entered[c - 1] + 250.0, c, "complete", "complete", 0});
    }
    r.Event({60, 1, "offline", "offline 45 % of play after 8 h away at minute 60 of chapter 1 (1 gold)", 1,
             0.45});
    r.Event({720, 3, "offline", "offline 75 % of play after 2 h away at minute 20 of chapter 3 (1 gold)", 1,
             0.75});
    const std::vector<play::Target> verdict = play::Judge(r);
    const std::string lines = play::Lines(verdict);
    for (const char* line : {
             "target: first purchase: 0.8 min: pass",
             "target: first build: 1.5 min: pass",
             "target: chapter 1 second classroom: 2.5 min: pass",
             "target: chapter 1 completion: 250.0 min: pass",
             "target: chapter 2 longest wait with nothing affordable: 7 min: fail",
             "target: chapter 3 second classroom: never: fail",
             "target: chapter 3 completion: left incomplete after 300.0 min: fail",
             "target: chapter 4 second classroom: not reached in 8.0 min: not judged",
             "target: offline 45 % of play after 8 h away at minute 60 of chapter 1: 45 %: pass",
             "target: offline 75 % of play after 2 h away at minute 20 of chapter 3: 75 %: fail",
             "target: every target reached by tapping: all: pass",
         })
        EXPECT_NE(lines.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << lines;
    EXPECT_FALSE(play::AllPass(verdict));
    // With its figures inside their bands the same play passes: a target not judged does not fail it.
    play::Recorder good;
    for (const play::MinuteRow& row : r.rows()) {
        play::MinuteRow ok = row;
        ok.affordable = true;
        good.Row(ok);
    }
    for (const play::PlayEvent& e : r.events())
        if (e.kind != "offline" || e.figure < 0.6) good.Event(e);
    good.Event({703, 3, "classroom2", "second", 0, 3});
    good.Event({950, 3, "complete", "complete", 0});
    EXPECT_TRUE(play::AllPass(play::Judge(good))) << play::Lines(play::Judge(good));
    good.Event({705, 3, "unreachable", "WaitOpen: hidden behind ClassRoom_3_1", 0});
    EXPECT_FALSE(play::AllPass(play::Judge(good))) << "a target no tap reaches fails the play";

    // A wait is measured in minutes: after a long round of purchases the rows come twice a minute.
    play::Recorder fast;
    for (int m : {1, 2, 2, 3, 3, 4, 4, 5}) fast.Row({m, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m == 1 || m == 5});
    EXPECT_NE(
        play::Lines(play::Judge(fast)).find("chapter 1 longest wait with nothing affordable: 3 min: pass"),
        std::string::npos)
        << play::Lines(play::Judge(fast));
    EXPECT_EQ(fast.LongestWaits().at(1), 3);
}

TEST(PlayThrough, ChapterOneFromANewSaveMeetsItsTargets) {
    testutil::TempDir dir;
    play::PlayOptions options;
    options.minutes = 120;
    options.timeScale = 10;
    options.absences = {{1, 30, 8}};
    std::vector<std::string> errors;
    std::vector<play::PlayFailure> failures;
    std::vector<play::Target> verdict;
    bool tutorialOver = false;
    {
        play::TestPlayer player(dir.path(), options);
        player.Play();
        verdict = player.Verdict();
        std::cout << player.recorder().Summary() << play::Lines(verdict);
        if (const char* keep = std::getenv("QM_PLAY_OUT"))
            player.recorder().Write(keep, play::Lines(verdict));
        errors = player.errors();
        failures = player.failures();
        tutorialOver = player.tutorialOver();
    }  // the game quits and its save goes to disk
    // Every judged target holds, the one that everything was reached by tapping too: a button or a
    // building no finger reaches is a fault of the game.
    for (const play::Target& t : verdict) {
        if (t.judged) {
            EXPECT_TRUE(t.pass) << t.name << ": " << t.figure;
        }
    }
    EXPECT_TRUE(std::any_of(verdict.begin(), verdict.end(), [](const play::Target& t) {
        return t.judged && t.name.rfind("offline ", 0) == 0;
    })) << "no offline return was judged";
    for (const std::string& e : errors) ADD_FAILURE() << "error in the log: " << e;
    for (const play::PlayFailure& f : failures) ADD_FAILURE() << f.kind << ": " << f.text;
    EXPECT_TRUE(tutorialOver) << "the chapter-1 opening never handed back";
    const std::filesystem::path save = dir.path() / "PlayerData.data";
    ASSERT_TRUE(std::filesystem::exists(save));
    const std::string check = std::string(QM_TOOL) + " save check " + save.string() + " > /dev/null";
    EXPECT_EQ(std::system(check.c_str()), 0) << "quillmere-tool save check refuses the save";
}

// A failed target is replayed from its seed: the same seed plays the same minutes, purchases and verdict.
TEST(PlayThrough, TheSameSeedPlaysTheSameGame) {
    auto playOnce = [](std::uint32_t seed) {
        testutil::TempDir dir;
        play::PlayOptions options;
        options.minutes = 20;
        options.seed = seed;
        play::TestPlayer player(dir.path(), options);
        player.Play();
        std::string record;
        for (const play::MinuteRow& r : player.recorder().rows())
            record += fmt::format("{} {} {} {}\n", r.minute, r.gold, r.students, r.levels);
        for (const play::PlayEvent& e : player.recorder().events())
            record += fmt::format("{:.4f} {} {} {}\n", e.minute, e.kind, e.text, e.gold);
        return record + play::Lines(player.Verdict());
    };
    const std::string first = playOnce(31337);
    EXPECT_NE(first.find("seed 31337"), std::string::npos) << "the summary names its seed";
    EXPECT_EQ(playOnce(31337), first);
}

// The lines the game logs at error level on purpose pass; a missing text, row or model fails the run by its
// name, and so do the lines of a student stranded with its bag.
TEST(PlayLog, OnlyTheGamesOwnErrorLinesPass) {
    for (const char* line : {"保存Veltrum.PlayerData数据成功", "准备播插屏广告",
                             "广告收益加成：224915_230537", "找不到空闲的座位--无需处理"})
        EXPECT_TRUE(play::TestPlayer::ByDesign(line)) << line;
    for (const char* line :
         {"找不到多语言下标：20:9,或者参数错误,请检查！", "DataArray中没有该ID：10031",
          "ShopUpgradePanel: no child Profit2_Text", "FixBag", "移动出第二章教室二下标越界",
          "数据成功了吗 广告收益加成：1_2", "找不到空闲的座位"})
        EXPECT_FALSE(play::TestPlayer::ByDesign(line)) << line;
}

}  // namespace
