// The wall clock behind an interface, so that the game can put its own (monotonic across runs) in place.
#pragma once

#include <chrono>
#include <memory>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
};

// The device clock as it stands.
class SystemClock : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

// Reads the device clock once, then advances with the steady clock: later changes of the device clock
// do not move it.
class SteadyClock : public Clock {
public:
    explicit SteadyClock(TimePoint start = std::chrono::system_clock::now())
        : start_(start), steadyStart_(std::chrono::steady_clock::now()) {}
    TimePoint Now() const override {
        return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::steady_clock::now() - steadyStart_);
    }

private:
    TimePoint start_;
    std::chrono::steady_clock::time_point steadyStart_;
};

// The process-wide wall clock; a SystemClock until replaced. Set it before other threads read it.
class WallClock {
public:
    static Clock::TimePoint Now();
    static void Set(std::shared_ptr<Clock> clock);
    // Seconds of the steady clock since the process started (never goes back).
    static double RealtimeSinceStartup();
};

}  // namespace engine
