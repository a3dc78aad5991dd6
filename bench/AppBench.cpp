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

// The start-up as the player meets it, with the frame rate uncapped: from loading the "Loading" scene to
// the first frame of the chapter-1 campus, on an empty data folder (a new school). The loading bar's
// fixed step a frame sets how many frames it takes; the counters say what the work under it costs (the
// benchmark's own time also holds closing the game).
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BenchGame.h"
#include "tables/TableFolderCheck.h"

static void BM_StartUpToChapter(benchmark::State& state) {
    std::vector<double> frames;
    double total = 0, rules = 0;
    for (auto _ : state) {
        bench::BenchGame game(1);
        if (!game.ok()) {
            state.SkipWithError("the start-up never reached Capter_1");
            return;
        }
        total += game.bootSeconds;
        rules += tables::LastRulesSeconds();
        frames = game.bootFrames;
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double f : frames) sum += f;
    state.counters["startup_s"] = total / double(state.iterations());
    state.counters["frames"] = double(frames.size());
    // The table rules the start holds the loaded tables to (from the cache after the first start).
    state.counters["table_rules_ms"] = rules / double(state.iterations()) * 1e3;
    state.counters["frames_s"] = sum;
    state.counters["median_frame_us"] = sorted.empty() ? 0 : sorted[sorted.size() / 2] * 1e6;
    state.counters["slowest_frame_ms"] = sorted.empty() ? 0 : sorted.back() * 1e3;
    // QM_STARTUP_FRAMES=1 prints every frame of the last run: its number and milliseconds.
    if (std::getenv("QM_STARTUP_FRAMES"))
        for (size_t i = 0; i < frames.size(); ++i)
            std::fprintf(stderr, "startup frame %zu %.3f ms\n", i, frames[i] * 1e3);
}
BENCHMARK(BM_StartUpToChapter)->Unit(benchmark::kMillisecond)->Iterations(3);
