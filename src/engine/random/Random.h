// Random numbers: integer ranges exclude their maximum, float ranges include it; seedable for tests.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One process-wide generator for the game (main thread), seeded from the device at start.
class Random {
public:
    // min <= n < max; min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // min <= x <= max (either order).
    static float Range(float minInclusive, float maxInclusive);
    // 0 <= x <= 1.
    static float Value();
    // Makes the sequence repeatable.
    static void InitState(uint32_t seed);

    // The same rules on a generator of your own (workers, or a simulation that must not disturb the game's).
    static int Range(std::mt19937& rng, int minInclusive, int maxExclusive);
    static float Range(std::mt19937& rng, float minInclusive, float maxInclusive);
    // The float Range gives for one output `x` of the generator: a caller that keeps outputs to map later
    // (or never) gets the value Range would have, as Range takes exactly one output.
    static float RangeOf(std::uint32_t x, float minInclusive, float maxInclusive) {
        // x / max covers both ends of [0, 1].
        double u = static_cast<double>(x) / static_cast<double>(std::mt19937::max());
        return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * u);
    }
};

}  // namespace engine
