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

// Where a generator stands: its seed and the words drawn since, enough to put it back exactly.
struct RandomPlace {
    std::uint32_t seed = 0;
    std::uint64_t draws = 0;
    bool operator==(const RandomPlace&) const = default;
};

// A Mersenne twister; seeded from the device unless a seed is given. It counts the words it has drawn, so
// that a saved place resumes the same sequence.
class MtRandom final : public IRandom {
public:
    MtRandom();
    explicit MtRandom(std::uint32_t seed) : engine_(seed), seed_(seed) {}
    void Seed(std::uint32_t seed) { Resume({seed, 0}); }
    int Range(int min, int max) override;
    float Range(float min, float max) override;

    RandomPlace Place() const { return {seed_, draws_}; }
    void Resume(RandomPlace place);

private:
    // The twister as the distributions see it, counting each word taken.
    struct Counted {
        using result_type = std::mt19937::result_type;
        static constexpr result_type min() { return std::mt19937::min(); }
        static constexpr result_type max() { return std::mt19937::max(); }
        result_type operator()() {
            ++*draws;
            return (*engine)();
        }
        std::mt19937* engine;
        std::uint64_t* draws;
    };
    Counted counted() { return {&engine_, &draws_}; }

    std::mt19937 engine_;
    std::uint32_t seed_ = 0;
    std::uint64_t draws_ = 0;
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
