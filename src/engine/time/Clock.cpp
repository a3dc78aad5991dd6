// The replaceable process-wide wall clock.
#include "engine/time/Clock.h"

#include <atomic>

namespace engine {
namespace {
// Keeps one shared clock, created on first use and swapped or read through atomic shared_ptr
// operations, so a reader holds its clock alive during the call. Elapsed time is measured
// separately and ignores replacements.
std::shared_ptr<Clock>& slot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

Clock::TimePoint WallClock::Now() {
    return std::atomic_load(&slot())->Now();
}

void WallClock::Set(std::shared_ptr<Clock> clock) {
    // Null restores the system clock.
    if (!clock) clock = std::make_shared<SystemClock>();
    std::atomic_store(&slot(), std::move(clock));
}

double WallClock::RealtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

}  // namespace engine
