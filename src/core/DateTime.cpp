// Calendar dates to ticks and back.
#include "core/DateTime.h"

#include <chrono>
#include <cstdio>

namespace core {

// Converts between calendar fields, 100 ns ticks and a fixed text form. Days are counted from 1970
// and shifted by kUnixEpochTicks, so 1970-01-02 00:00:01 is that constant plus 864,000,000,000
// plus 10,000,000. Formatting goes through ToCivil and parsing ends in MakeDateTime.
DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    using namespace std::chrono;
    const sys_days date =
        year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    const std::int64_t days = date.time_since_epoch().count();
    const std::int64_t ticks = kUnixEpochTicks + days * kTicksPerDay + hour * kTicksPerHour +
                               minute * kTicksPerMinute + second * kTicksPerSecond;
    return {ticks, kind};
}

CivilTime ToCivil(DateTime t) {
    using namespace std::chrono;
    const std::int64_t sinceEpoch = t.ticks - kUnixEpochTicks;
    std::int64_t days = sinceEpoch / kTicksPerDay;
    std::int64_t rest = sinceEpoch % kTicksPerDay;
    // Division truncates toward zero, so dates before 1970 need a step down. One tick before the
    // epoch gives day 0 and rest -1, corrected to day -1 and the last tick of the day: 1969-12-31
    // 23:59:59.
    if (rest < 0) rest += kTicksPerDay, --days;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    CivilTime c;
    c.year = static_cast<int>(date.year());
    c.month = static_cast<int>(static_cast<unsigned>(date.month()));
    c.day = static_cast<int>(static_cast<unsigned>(date.day()));
    c.hour = static_cast<int>(rest / kTicksPerHour);
    c.minute = static_cast<int>(rest / kTicksPerMinute % 60);
    c.second = static_cast<int>(rest / kTicksPerSecond % 60);
    return c;
}

}  // namespace core

namespace core {

// Fractions of a second and the kind are lost, so parsing the text back gives the whole second, as
// Local.
std::string FormatDateTime(DateTime t) {
    CivilTime c = ToCivil(t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    // The exact length of 19 comes first, which keeps every index used below inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // Accepts digits only, so signs and spaces fail and values are never negative; that is why the
    // hour, minute and second need only upper limits.
    auto field = [&](size_t at, size_t len, int& out) {
        out = 0;
        for (size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!field(0, 4, y) || !field(5, 2, mo) || !field(8, 2, d) || !field(11, 2, h) || !field(14, 2, mi) ||
        !field(17, 2, s))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return MakeDateTime(y, mo, d, h, mi, s);
}

}  // namespace core
