// Calendar dates to ticks.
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

}  // namespace core
