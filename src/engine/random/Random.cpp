// The process-wide generator and the range rules.
#include "engine/random/Random.h"

#include <mutex>

namespace engine {
namespace {
// The ranged draws work on a generator the caller passes in. The overloads without one lock the
// shared generator and hand it on, so both routes follow the same rules.
struct Shared {
    std::mutex mutex;
    std::mt19937 rng{std::random_device{}()};
};
Shared& shared() {
    static Shared s;
    return s;
}
}  // namespace

int Random::Range(std::mt19937& rng, int minInclusive, int maxExclusive) {
    // Returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its top, so Range(0, 10) gives 0 to 9.
    std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(d(rng));
}

float Random::Range(std::mt19937& rng, float minInclusive, float maxInclusive) {
    return RangeOf(static_cast<std::uint32_t>(rng()), minInclusive, maxInclusive);
}

int Random::Range(int minInclusive, int maxExclusive) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return Range(s.rng, minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return Range(s.rng, minInclusive, maxInclusive);
}

float Random::Value() {
    // Takes no lock here: Range does, and std::mutex must not be locked twice by one thread.
    return Range(0.0f, 1.0f);
}

void Random::InitState(uint32_t seed) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    s.rng.seed(seed);
}

}  // namespace engine
