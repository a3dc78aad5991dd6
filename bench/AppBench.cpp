// Cost of an empty headless frame: the floor every other frame benchmark stands on.
#include <benchmark/benchmark.h>

#include "engine/app/App.h"

static void BM_EmptyHeadlessFrames(benchmark::State& state) {
    for (auto _ : state) {
        engine::AppOptions options;
        options.headless = true;
        options.runFor = 1000.0 / 45;
        engine::App app(options);
        benchmark::DoNotOptimize(app.Run());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EmptyHeadlessFrames);
