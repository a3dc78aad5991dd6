// The game's random numbers, behind an interface so that tests can seed or script them.
#pragma once

#include <cstdint>
#include <random>

namespace core {

class IRandom {
public:
    virtual ~IRandom() = default;
    // An integer from min up to but excluding max; min when the range is empty.
    virtual int Range(int min, int max) = 0;
    // A float from min to max, both included.
    virtual float Range(float min, float max) = 0;
};

// A Mersenne twister; seeded from the device unless a seed is given.
class MtRandom final : public IRandom {
public:
    MtRandom();
    explicit MtRandom(std::uint32_t seed) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::mt19937 engine_;
};

// The engine's process-wide generator (engine::Random), which the game rolls with by default.
class EngineRandom final : public IRandom {
public:
    int Range(int min, int max) override;
    float Range(float min, float max) override;
};

// The generator every game roll uses (main thread only).
IRandom& Rand();
// Replaces the generator, for tests; nullptr puts the game's own back. The caller keeps ownership.
void SetRand(IRandom* random);

}  // namespace core
