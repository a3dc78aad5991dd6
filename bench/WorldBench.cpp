// Frame cost of the world: many updating components, many running tweens.
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

// A walker-like component: a little arithmetic on its transform every frame.
class Drifter : public engine::Component {
protected:
    void Update() override {
        auto& t = transform();
        glm::vec3 p = t.localPosition();
        // The step is per frame, not per second: from 0 it takes about 1000 frames to pass 10 and
        // start again.
        p.x += 0.01f;
        if (p.x > 10) p.x = 0;
        // p is a copy, so the move has no effect on the transform until it is written back here.
        t.SetLocalPosition(p);
    }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::log::SetConsole(false);
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("student")->AddComponent<Drifter>();
    world.Step(1.0 / 45);  // Start pass
    for (auto _ : state) world.Step(1.0 / 45);
    // Counts one item per component per step: 100 iterations with 10000 components make 1000000
    // items, so the rate can be compared across object counts.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRunningTweens(benchmark::State& state) {
    engine::log::SetConsole(false);
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* o = engine::GameObject::Create("coin");
        // The targets repeat every 100 objects, with x from 0 to 99. The endless loop keeps the
        // load constant: a single two-second pass would be over after 90 steps of 1/45 s, leaving
        // later iterations little to measure.
        engine::tween::Move(o->transform(), {float(i % 100), 5, 0}, 2)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    // One step runs before the timing, so work done only on a tween's first step stays out of the
    // result.
    world.Step(1.0 / 45);
    for (auto _ : state) world.Step(1.0 / 45);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
