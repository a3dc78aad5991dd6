// The default generator (the engine's) and the switch that lets tests replace it.
#include "core/Random.h"

#include "engine/random/Random.h"

namespace core {
namespace {

IRandom*& current() {
    static IRandom* random = nullptr;
    return random;
}

}  // namespace

MtRandom::MtRandom() : MtRandom(std::random_device{}()) {}

void MtRandom::Resume(RandomPlace place) {
    engine_.seed(place.seed);
    engine_.discard(place.draws);
    seed_ = place.seed;
    draws_ = place.draws;
}

int MtRandom::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<std::int64_t> dist(min, static_cast<std::int64_t>(max) - 1);
    Counted words = counted();
    return static_cast<int>(dist(words));
}

float MtRandom::Range(float min, float max) {
    // Dividing by the largest draw lets u reach 1, so max itself can come up.
    const double u = static_cast<double>(counted()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

int EngineRandom::Range(int min, int max) {
    return engine::Random::Range(min, max);
}
float EngineRandom::Range(float min, float max) {
    return engine::Random::Range(min, max);
}

IRandom& Rand() {
    static EngineRandom game;
    IRandom* replaced = current();
    return replaced ? *replaced : game;
}

void SetRand(IRandom* random) {
    current() = random;
}

}  // namespace core
