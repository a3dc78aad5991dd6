// A device clock for the progression tests: the test sets the wall clock and advances the steady count.
#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "core/SaveClock.h"
#include "core/TimeHelp.h"

class TestClock final : public core::IClockSource {
public:
    explicit TestClock(core::DateTime at) : device(at) {}
    core::DateTime device;
    std::int64_t steady = 1'000'000;
    core::DateTime DeviceNow() override { return device; }
    std::int64_t MonotonicTicks() override { return steady; }
    // Time passes on the device: the steady count and the wall clock move together.
    void Advance(int seconds) {
        steady += std::int64_t(seconds) * core::kTicksPerSecond;
        device = core::AddSeconds(device, seconds);
    }
};
