// The game clock: steady through device-clock changes, never behind the save; its spans and timer texts.
#include <gtest/gtest.h>

#include "core/TimeHelp.h"

namespace {

using core::DateTime;
using core::TimeHelp;

// A device whose clock the test sets and whose steady count the test advances.
class FakeClock final : public core::IClockSource {
public:
    DateTime device = core::MakeDateTime(2026, 3, 1, 12, 0, 0);
    std::int64_t steady = 5'000'000;
    DateTime DeviceNow() override { return device; }
    std::int64_t MonotonicTicks() override { return steady; }
    void Advance(double seconds) {
        const auto ticks = static_cast<std::int64_t>(seconds * core::kTicksPerSecond);
        steady += ticks;
        device.ticks += ticks;
    }
};

class GameClock : public ::testing::Test {
protected:
    void SetUp() override { TimeHelp::ResetForTest(); }
    void TearDown() override { TimeHelp::ResetForTest(); }
    FakeClock fake;
};

TEST_F(GameClock, RunsOnTheSteadyCountWhateverTheDeviceClockDoes) {
    TimeHelp::Start(&fake);
    EXPECT_EQ(TimeHelp::GetNowTime(), fake.device);
    EXPECT_EQ(TimeHelp::GetNowTime().kind, core::DateTimeKind::Local);
    const DateTime start = TimeHelp::GetNowTime();
    fake.Advance(30);
    fake.device = core::MakeDateTime(2020, 1, 1);  // the player sets the device clock back
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(TimeHelp::GetNowTime(), start, 2147483647), 30);
    fake.device = core::MakeDateTime(2030, 1, 1);  // and forward
    fake.Advance(15);
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(TimeHelp::GetNowTime(), start, 2147483647), 45);
}

TEST_F(GameClock, ASaveRecordedAheadOfTheDeviceYieldsNoNegativeOrRepeatedSpan) {
    // The save was written a day after what the device now shows (its clock was set back since).
    const DateTime offlineStamp = core::MakeDateTime(2026, 3, 2, 12, 0, 0);
    TimeHelp::Start(&fake);
    TimeHelp::SetFloor(offlineStamp);
    const DateTime now = TimeHelp::GetNowTime();
    EXPECT_EQ(now, offlineStamp);  // no day of offline revenue from an absolute difference
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(now, offlineStamp, 2147483647), 0);

    // Time runs on from the stamp: every later span is the real time played, once.
    fake.Advance(10);
    const DateTime later = TimeHelp::GetNowTime();
    EXPECT_EQ(core::Subtract(later, offlineStamp).ticks, 10 * core::kTicksPerSecond);
    fake.Advance(5);
    const DateTime after = TimeHelp::GetNowTime();
    EXPECT_EQ(core::Subtract(after, later).ticks, 5 * core::kTicksPerSecond);

    // An older floor changes nothing; a restart with the clock still set back stays at or past the last time.
    TimeHelp::SetFloor(core::MakeDateTime(2000, 1, 1));
    EXPECT_GE(TimeHelp::GetNowTime(), after);
    TimeHelp::Start(&fake);
    EXPECT_GE(TimeHelp::GetNowTime(), after);
}

TEST_F(GameClock, StartsItselfOnTheDeviceTimeOfDay) {
    const DateTime now = TimeHelp::GetNowTime();
    core::SystemClockSource device;
    EXPECT_LE(TimeHelp::DiffSecondByTwoDateTime(now, device.DeviceNow(), 2147483647), 2);
    EXPECT_GT(now, core::MakeDateTime(2020, 1, 1));
}

TEST_F(GameClock, SuccessiveReadsNeverGoBack) {
    TimeHelp::Start(&fake);
    DateTime previous = TimeHelp::GetNowTime();
    for (int i = 0; i < 50; ++i) {
        fake.Advance(i % 3 == 0 ? 0.0 : 0.3);
        TimeHelp::SetFloor(core::AddSeconds(previous, i % 7 == 0 ? 2.0 : -1.0));
        const DateTime now = TimeHelp::GetNowTime();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

TEST(TimeHelpSpans, DiffSecondDropsFractionsTakesEitherOrderAndCaps) {
    const DateTime a = core::MakeDateTime(2026, 5, 1, 8, 0, 0);
    const DateTime b = core::AddSeconds(a, 90.9);
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(a, b, 2147483647), 90);
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(b, a, 2147483647), 90);
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(a, b, 60), 60);
    const DateTime far = core::MakeDateTime(2300, 1, 1);
    EXPECT_EQ(TimeHelp::DiffSecondByTwoDateTime(a, far, 2147483647), 2147483647);
    EXPECT_EQ(TimeHelp::CoverDateToSecond(core::TimeSpan{95 * core::kTicksPerSecond + 9'999'999}), 95);
    EXPECT_EQ(TimeHelp::CoverDateToSecond(core::TimeSpan{-95 * core::kTicksPerSecond - 1}), -95);
    EXPECT_EQ(TimeHelp::CoverDateToSecond(core::MakeDateTime(1, 1, 1, 0, 1, 5)), 65);
    EXPECT_EQ(TimeHelp::CoverDateToSecond(a), 2147483647);
}

TEST(TimeHelpTexts, TimerTextsFromSpanComponents) {
    EXPECT_EQ(TimeHelp::GetNumberWithZero(7), "07");
    EXPECT_EQ(TimeHelp::GetNumberWithZero(9), "09");
    EXPECT_EQ(TimeHelp::GetNumberWithZero(10), "10");
    EXPECT_EQ(TimeHelp::GetNumberWithZero(-3), "0-3");
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(3725, true), "01:02:05");
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(3725, false), "02:05");
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(75 * 60, false), "15:00");
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(90000 + 61, true), "01:01:01");
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(59.4f, false), "00:59");
    EXPECT_EQ(TimeHelp::CoverNumberToTimer(59.9996f, false), "01:00");  // spans round to the millisecond
}

TEST(DateTimes, CalendarDatesCountFromYearOne) {
    EXPECT_EQ(core::MakeDateTime(1, 1, 1, 0, 0, 0).ticks, 0);
    EXPECT_EQ(core::MakeDateTime(1970, 1, 1).ticks, core::kUnixEpochTicks);
    EXPECT_EQ(core::MakeDateTime(2024, 3, 1).ticks - core::MakeDateTime(2024, 2, 28).ticks,
              2 * core::kTicksPerDay);
}

}  // namespace
