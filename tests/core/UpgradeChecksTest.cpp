// The completion driver's order and lines, the service-time bound, and the two regenerations.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "LogCapture.h"
#include "core/Regenerations.h"
#include "core/TimeHelp.h"
#include "core/UpgradeChecks.h"

namespace {

using core::DateTime;

// A level n qualifies once the first value minus n times the second comes within 0.02 of the
// third. For 10, 1, 5 level 4 still leaves a gap of 1 and level 5 leaves 0, so the answer is 5.
TEST(ServiceTimeBound, FirstLevelWithinTwoHundredthsOfTheLimit) {
    EXPECT_EQ(core::ServiceTimeBound(10, 1, 5), 5);  // a classroom needs level 5, a dormitory level 6
    EXPECT_EQ(core::ServiceTimeBound(10, 0.5f, 5), 10);
    EXPECT_EQ(core::ServiceTimeBound(5.01f, 0, 5), 1);  // already at the limit
    EXPECT_EQ(core::ServiceTimeBound(10, 3, 5), 2);     // 10 − 6 − 5 < 0
}

TEST(ServiceTimeBound, ATrackThatNeverReachesItsLimitEndsWithoutABound) {
    EXPECT_EQ(core::ServiceTimeBound(10, 0, 5), std::nullopt);
    EXPECT_EQ(core::ServiceTimeBound(10, -1, 5), std::nullopt);
    // The gap of 5 shrinks by a millionth a level, so reaching the limit would take about five
    // million levels; the result is nullopt, not a huge level.
    EXPECT_EQ(core::ServiceTimeBound(10, 1e-6f, 5), std::nullopt);
}

TEST(RunBuildRoteChecks, StopsAtTheFirstFailingKindAndLogsIt) {
    LogCapture log;
    std::array<int, 12> calls{};
    std::array<bool, 12> pass;
    // A local std::array of bool without an initializer holds indeterminate values, so it is
    // filled before a check can read it.
    pass.fill(true);
    std::array<std::function<bool()>, 12> checks;
    // Each check copies its own i but refers to calls and pass, so changing pass later alters what
    // the same checks return on the next run.
    for (int i = 0; i < 12; ++i)
        checks[i] = [&, i] {
            ++calls[i];
            return pass[i];
        };
    pass[1] = false;  // one dormitory item short
    EXPECT_FALSE(core::RunBuildRoteChecks(checks));
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 0);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().second, "宿舍没有升级完");
    EXPECT_EQ(log.Lines().back().first, engine::log::Level::Info);

    pass[1] = true;
    pass[9] = false;
    EXPECT_FALSE(core::RunBuildRoteChecks(checks));
    // The comparison is exact, so the leading space is part of the expected line.
    EXPECT_EQ(log.Lines().back().second, " 商店没有升级完");
    pass[9] = true;
    // A run in which every check passes adds no line. The counts accumulate over the three runs:
    // the first two stopped at 1 and 9, so the last check has run once.
    const auto before = log.Lines().size();
    EXPECT_TRUE(core::RunBuildRoteChecks(checks));
    EXPECT_EQ(log.Lines().size(), before);
    EXPECT_EQ(calls[11], 1);
}

// The game clock held at a chosen time.
class FixedClock final : public core::IClockSource {
public:
    explicit FixedClock(DateTime at) : at_(at) {}
    DateTime DeviceNow() override { return at_; }
    // The game clock advances with this count, so a constant keeps GetNowTime at the starting time
    // however long the test takes.
    std::int64_t MonotonicTicks() override { return 0; }

private:
    DateTime at_;
};

class Regeneration : public ::testing::Test {
protected:
    void TearDown() override { core::TimeHelp::ResetForTest(); }
    void ClockAt(DateTime t) {
        // The reset has to come first. TimeHelp was started with a raw pointer to the old clock,
        // which the next line destroys, and a plain restart never goes behind the last time, so a
        // test could not move from 05:40 back to 04:59.
        core::TimeHelp::ResetForTest();
        clock_ = std::make_unique<FixedClock>(t);
        core::TimeHelp::Start(clock_.get());
    }
    std::unique_ptr<FixedClock> clock_;
};

struct AdventureRecord {
    // The moment the current waiting period is counted from; it moves on by whole periods, keeping
    // the remainder.
    DateTime battleRegainTime;
    // Seconds left until the next attempt comes back, 0 once the count is at its cap.
    float battleRegain_TimeDown = 0;
    int curCanBattleCount = 0;
};

TEST_F(Regeneration, BattleAttemptsComeBackOnePerPeriod) {
    const DateTime now = core::MakeDateTime(2026, 4, 1, 12, 0, 0);
    ClockAt(now);
    // The arguments after the record are the period in minutes and the cap. 25 minutes hold two
    // periods of 10, so 3 becomes 5, the start moves on 20 minutes, and the 5 minutes already
    // waited leave 300 seconds.
    AdventureRecord r{core::AddSeconds(now, -25 * 60), 0, 3};
    core::CheckCombatCount(r, 10, 10);
    EXPECT_EQ(r.curCanBattleCount, 5);
    EXPECT_EQ(r.battleRegainTime, core::AddSeconds(now, -5 * 60));
    EXPECT_EQ(r.battleRegain_TimeDown, 300);

    AdventureRecord capped{core::AddSeconds(now, -25 * 60), 0, 3};
    core::CheckCombatCount(capped, 10, 5);
    EXPECT_EQ(capped.curCanBattleCount, 5);
    EXPECT_EQ(capped.battleRegain_TimeDown, 0);

    // A record already at its cap is left entirely alone: even the old start time and the stale
    // countdown of 42 stay.
    AdventureRecord full{core::MakeDateTime(2000, 1, 1), 42, 10};
    core::CheckCombatCount(full, 10, 10);
    EXPECT_EQ(full.curCanBattleCount, 10);
    EXPECT_EQ(full.battleRegainTime, core::MakeDateTime(2000, 1, 1));
    EXPECT_EQ(full.battleRegain_TimeDown, 42);

    AdventureRecord waiting{core::AddSeconds(now, -4 * 60), 0, 1};
    core::CheckCombatCount(waiting, 10, 10);
    EXPECT_EQ(waiting.curCanBattleCount, 1);
    EXPECT_EQ(waiting.battleRegain_TimeDown, 360);
}

TEST_F(Regeneration, BattleCatchUpStopsAfter102Attempts) {
    LogCapture log;
    const DateTime now = core::MakeDateTime(2026, 4, 1, 12, 0, 0);
    ClockAt(now);
    // 1000 periods of one minute have passed and the cap is far off, so what ends the catch-up is
    // its own limit, which also logs one error and zeroes the countdown.
    AdventureRecord r{core::AddSeconds(now, -1000.0 * 60), 0, 0};
    core::CheckCombatCount(r, 1, 100000);
    EXPECT_EQ(r.curCanBattleCount, 102);
    EXPECT_EQ(r.battleRegain_TimeDown, 0);
    EXPECT_EQ(log.ErrorsWith("恢复CD陷入死循环"), 1);
}

// The time of the last refill and the count it set; the time decides whether today's refill is
// still due.
struct TopUpRecord {
    DateTime makeFullTime;
    int makeFullCount = 0;
};

TEST_F(Regeneration, TopUpUsesRefillOnceADayAtTheResetHour) {
    const DateTime today0510 = core::MakeDateTime(2026, 4, 2, 5, 10, 0);
    ClockAt(core::MakeDateTime(2026, 4, 2, 5, 40, 0));
    TopUpRecord done{today0510, 1};
    core::ComputeMakeFullTime(done, 5, 3);
    EXPECT_EQ(done.makeFullCount, 1);  // today's refill has happened

    const DateTime yesterday2300 = core::MakeDateTime(2026, 4, 1, 23, 0, 0);
    ClockAt(core::MakeDateTime(2026, 4, 2, 4, 59, 0));
    TopUpRecord early{yesterday2300, 0};
    core::ComputeMakeFullTime(early, 5, 3);
    EXPECT_EQ(early.makeFullCount, 0);
    EXPECT_EQ(early.makeFullTime, yesterday2300);

    const DateTime at0500 = core::MakeDateTime(2026, 4, 2, 5, 0, 0);
    ClockAt(at0500);
    // The same record one minute later: the reset hour itself already counts, so the count becomes
    // 3 and the stamp moves to now, which blocks a second refill that day.
    core::ComputeMakeFullTime(early, 5, 3);
    EXPECT_EQ(early.makeFullCount, 3);
    EXPECT_EQ(early.makeFullTime.ticks, at0500.ticks);
}

TEST(DateTimes, CivilFieldsRoundTrip) {
    const core::CivilTime c = core::ToCivil(core::MakeDateTime(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(c.year, 2024);
    EXPECT_EQ(c.month, 2);
    EXPECT_EQ(c.day, 29);
    EXPECT_EQ(c.hour, 23);
    EXPECT_EQ(c.minute, 59);
    EXPECT_EQ(c.second, 58);
    // A date before 1970 lies at a negative Unix time, where division that rounds toward zero
    // would give the wrong day or hour.
    const core::CivilTime old = core::ToCivil(core::MakeDateTime(1960, 7, 4, 1, 2, 3));
    EXPECT_EQ(old.year, 1960);
    EXPECT_EQ(old.day, 4);
    EXPECT_EQ(old.hour, 1);
}

TEST(UnlockChapterDebug, LogsTheMissingChapter) {
    LogCapture log;
    core::UnlockChapterDebug();
    EXPECT_EQ(log.ErrorsWith("新章节待处理"), 1);
}

}  // namespace
