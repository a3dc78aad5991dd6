// Date-times and spans as the saves count them: 100 ns ticks since 0001-01-01.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Record.h"

namespace core {

// The saved date-time and span themselves, so a saved value is used as it is. Local is what the game
// clock hands out, as the device shows the time of day.
using DateTimeKind = engine::serial::DateTimeKind;
using DateTime = engine::serial::DateTime;
using TimeSpan = engine::serial::TimeSpan;

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The date-time of a calendar date and time of day (proleptic Gregorian).
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      DateTimeKind kind = DateTimeKind::Local);

// The calendar fields of a date-time.
struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
CivilTime ToCivil(DateTime t);

// One fixed, locale-independent text form, "yyyy-MM-dd HH:mm:ss", for logs and stored markers.
std::string FormatDateTime(DateTime t);
// Reads that form back (kind Local); nothing when the text is not in it.
std::optional<DateTime> ParseDateTime(std::string_view text);

inline DateTime AddSeconds(DateTime t, double seconds) {
    t.ticks += static_cast<std::int64_t>(seconds * kTicksPerSecond);
    return t;
}
inline TimeSpan Subtract(DateTime a, DateTime b) {
    return {a.ticks - b.ticks};
}

}  // namespace core
