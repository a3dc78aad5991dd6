// Calendar dates to ticks and back.
#include "core/DateTime.h"

#include <chrono>

namespace core {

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
