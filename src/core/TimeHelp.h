// The game clock and its time arithmetic: every wall-clock read of the game goes through GetNowTime.
#pragma once

#include <cstdint>
#include <string>

#include "core/DateTime.h"

namespace core {

// Where the clock reads the device's time of day and a steady count that device-clock changes leave alone.
class IClockSource {
public:
    virtual ~IClockSource() = default;
    virtual DateTime DeviceNow() = 0;
    virtual std::int64_t MonotonicTicks() = 0;
};

// The device's local time (the engine's wall clock) and std::chrono::steady_clock.
class SystemClockSource final : public IClockSource {
public:
    DateTime DeviceNow() override;
    std::int64_t MonotonicTicks() override;
};

class TimeHelp {
public:
    // Reads the device clock once; from then on the clock runs on the steady count alone. The first
    // GetNowTime starts it when nobody has. `source` is kept (not owned); nullptr is the system's.
    static void Start(IClockSource* source = nullptr);

    // Now. Never earlier than the newest time the save has recorded, and never earlier than a time it
    // returned before, however the device clock is set.
    static DateTime GetNowTime();

    // Tells the clock a time the save has recorded; when it lies ahead of the clock, the clock moves up to
    // it and runs on from there.
    static void SetFloor(DateTime recorded);

    // |a − b| in whole seconds, fractions dropped, at most MaxSecond; past 32 bits it is 2147483647.
    static int DiffSecondByTwoDateTime(DateTime a, DateTime b, int MaxSecond);
    // Whole seconds, truncated (saturating at the ends of int).
    static int CoverDateToSecond(TimeSpan span);
    static int CoverDateToSecond(DateTime time);
    // "mm:ss" or "hh:mm:ss" from the span's components; whole days and, without the hour, whole hours go.
    static std::string CoverNumberToTimer(float Number, bool IsHaveHour);
    // "07", "10", and "0-3" for -3.
    static std::string GetNumberWithZero(int number);

    // True when the device reports any network reachability.
    static bool IsHaveNet();

    // Forgets the start and the floor; tests only.
    static void ResetForTest();
};

}  // namespace core
