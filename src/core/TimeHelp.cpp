// The clock runs on a steady count from one device reading, shifted forward whenever the save has seen a
// later time, so setting the device clock back never yields negative or repeated spans.
#include "core/TimeHelp.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>

#include "engine/platform/SystemInfo.h"
#include "engine/time/Clock.h"

namespace core {
namespace {

// Keeps one mutex-guarded clock state, which GetNowTime turns into a time: device reading at
// start, plus steady ticks since then, plus shift. SetFloor only raises the floor; the next
// GetNowTime turns any lag behind it into shift. The lowest int64 in floor and last means no bound
// yet. Formatting and span arithmetic further down use none of this state.
struct ClockState {
    std::mutex mutex;
    IClockSource* source = nullptr;
    bool started = false;
    DateTime deviceAtStart;
    std::int64_t monotonicAtStart = 0;
    std::int64_t shift = 0;  // ticks added to catch up with the floor
    std::int64_t floor = std::numeric_limits<std::int64_t>::min();
    std::int64_t last = std::numeric_limits<std::int64_t>::min();
};

ClockState& clock() {
    static ClockState state;
    return state;
}

SystemClockSource& systemSource() {
    static SystemClockSource source;
    return source;
}

// The caller holds c.mutex. The two readings form one pair and are taken back to back, as any
// delay between them would become a constant clock error. Shift restarts at 0 because GetNowTime
// works it out again from the floor.
void startLocked(ClockState& c, IClockSource* source) {
    c.source = source ? source : &systemSource();
    c.deviceAtStart = c.source->DeviceNow();
    c.monotonicAtStart = c.source->MonotonicTicks();
    c.shift = 0;
    c.started = true;
}

int saturate(double seconds) {
    // Casting NaN or an out-of-range double to int is undefined, so these cases are settled before
    // the cast.
    if (std::isnan(seconds)) return 0;
    if (seconds >= 2147483647.0) return std::numeric_limits<int>::max();
    if (seconds <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

}  // namespace

DateTime SystemClockSource::DeviceNow() {
    using namespace std::chrono;
    const auto now = engine::WallClock::Now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    // Ticks are 100 ns, hence the division by 100 above. tm_gmtoff is the local offset in seconds
    // east of UTC, so UTC+8 adds 28800 seconds.
    return {kUnixEpochTicks + unixTicks + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond,
            DateTimeKind::Local};
}

std::int64_t SystemClockSource::MonotonicTicks() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / 100;
}

void TimeHelp::Start(IClockSource* source) {
    ClockState& c = clock();
    std::lock_guard lock(c.mutex);
    startLocked(c, source);  // the floor and the last time handed out still hold
}

DateTime TimeHelp::GetNowTime() {
    ClockState& c = clock();
    std::lock_guard lock(c.mutex);
    if (!c.started) startLocked(c, nullptr);
    // With a start of 1000, 50 steady ticks and a floor of 1200, now is 1050; shift grows by 150
    // and 1200 is returned. Ten ticks later the result is 1210.
    std::int64_t now = c.deviceAtStart.ticks + (c.source->MonotonicTicks() - c.monotonicAtStart) + c.shift;
    if (now < c.floor) {
        c.shift += c.floor - now;
        now = c.floor;
    }
    // After a restart from an earlier device reading, the clock stands still at the last time
    // until it catches up; shift is left alone here.
    if (now < c.last) now = c.last;
    c.last = now;
    return {now, c.deviceAtStart.kind};
}

void TimeHelp::SetFloor(DateTime recorded) {
    ClockState& c = clock();
    std::lock_guard lock(c.mutex);
    if (recorded.ticks > c.floor) c.floor = recorded.ticks;
}

int TimeHelp::DiffSecondByTwoDateTime(DateTime a, DateTime b, int MaxSecond) {
    // Subtracting the smaller from the larger makes the argument order irrelevant. Times 90.9 s
    // apart give 90 with a MaxSecond of 100, and 60 with a MaxSecond of 60.
    const std::int64_t diff = a.ticks >= b.ticks ? a.ticks - b.ticks : b.ticks - a.ticks;
    std::int64_t seconds = diff / kTicksPerSecond;
    if (seconds > std::numeric_limits<int>::max()) seconds = std::numeric_limits<int>::max();
    return seconds < MaxSecond ? static_cast<int>(seconds) : MaxSecond;
}

int TimeHelp::CoverDateToSecond(TimeSpan span) {
    return saturate(static_cast<double>(span.ticks) / kTicksPerSecond);
}

int TimeHelp::CoverDateToSecond(DateTime time) {
    return CoverDateToSecond(TimeSpan{time.ticks});
}

std::string TimeHelp::CoverNumberToTimer(float Number, bool IsHaveHour) {
    // A span from seconds is rounded to the millisecond, halves away from zero.
    double millis = static_cast<double>(Number) * 1000.0 + (Number >= 0 ? 0.5 : -0.5);
    // The negated test also catches NaN, which then shows as zero. Below 9e14 ms the product stays
    // under 9e18 ticks, which fits in 64 bits.
    if (!(std::fabs(millis) < 9e14)) millis = 0;  // no span is that long; keep the conversion defined
    const std::int64_t ticks = static_cast<std::int64_t>(millis) * kTicksPerMillisecond;
    // For 3661.5 seconds the parts are 1, 1 and 1: "01:01:01", or "01:01" without the hour.
    const int hours = static_cast<int>(ticks / kTicksPerHour % 24);
    const int minutes = static_cast<int>(ticks / kTicksPerMinute % 60);
    const int seconds = static_cast<int>(ticks / kTicksPerSecond % 60);
    if (IsHaveHour)
        return GetNumberWithZero(hours) + ":" + GetNumberWithZero(minutes) + ":" + GetNumberWithZero(seconds);
    return GetNumberWithZero(minutes) + ":" + GetNumberWithZero(seconds);
}

std::string TimeHelp::GetNumberWithZero(int number) {
    return number <= 9 ? fmt::format("0{}", number) : fmt::format_int(number).str();
}

bool TimeHelp::IsHaveNet() {
    return engine::platform::GetNetworkReachability() != engine::platform::NetworkReachability::NotReachable;
}

void TimeHelp::ResetForTest() {
    ClockState& c = clock();
    std::lock_guard lock(c.mutex);
    // Clearing started is enough for the two start readings, since startLocked overwrites them
    // before use.
    c.started = false;
    c.source = nullptr;
    c.shift = 0;
    c.floor = std::numeric_limits<std::int64_t>::min();
    c.last = std::numeric_limits<std::int64_t>::min();
}

}  // namespace core
