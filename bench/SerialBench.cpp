// Save format: a late-game-sized graph (four chapters of 500 rooms) written and read by our code, and the
// same graph by Mono's BinaryFormatter in the same run (its own timing, reported as manual time).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "../tests/engine/serial/peer/PeerGraphs.h"

namespace {

// Built on the first call and handed out as a const reference, so the write, read and parse
// benchmarks share one graph and none can alter it for the next.
const peer::LateSave& Graph() {
    static const peer::LateSave save = peer::MakeLateSave(4, 500);
    return save;
}

void BM_SerialWriteLateSave(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = engine::serial::Serialize(Graph());
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SerialWriteLateSave)->Unit(benchmark::kMillisecond);

void BM_SerialReadLateSave(benchmark::State& state) {
    const auto bytes = engine::serial::Serialize(Graph());
    for (auto _ : state) {
        // A new save for each pass, so nothing from the previous read is left in it; making and
        // destroying it is part of the measured time.
        peer::LateSave save;
        engine::serial::Status s = engine::serial::Deserialize(bytes, save);
        if (!s.ok()) state.SkipWithError(s.ToString().c_str());
        benchmark::DoNotOptimize(save.chapterDic.size());
    }
}
BENCHMARK(BM_SerialReadLateSave)->Unit(benchmark::kMillisecond);

// Mono's figures, measured once by the peer program over 20 runs of the same graph.
std::map<std::string, double> MonoFigures() {
    std::map<std::string, double> figures;
#if defined(QM_MONO) && defined(QM_SERIAL_PEER_DIR)
    std::string cmd =
        std::string("TZ=UTC ") + QM_MONO + " " + QM_SERIAL_PEER_DIR + "/SerialPeer.exe bench 20";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        // The width 63 in the format leaves room for the terminating zero. A printed pair "x 12.5"
        // becomes figures["x"] = 12.5, and the first text that is not a name and a number ends the
        // loop.
        char key[64];
        double value;
        while (std::fscanf(p, "%63s %lf", key, &value) == 2) figures[key] = value;
        pclose(p);
    }
#endif
    return figures;
}

void MonoBench(benchmark::State& state, const char* key) {
    // Static, so the peer runs once for both Mono benchmarks. A build without Mono or a failed
    // popen leaves the map empty, which ends in the skip below.
    static const std::map<std::string, double> figures = MonoFigures();
    auto it = figures.find(key);
    if (it == figures.end()) {
        state.SkipWithError("Mono peer not available");
        for (auto _ : state) {
        }
        return;
    }
    // The figures are in milliseconds and SetIterationTime takes seconds: 12.5 is passed as
    // 0.0125.
    for (auto _ : state) state.SetIterationTime(it->second / 1000.0);
}

void BM_MonoWriteLateSave(benchmark::State& state) {
    MonoBench(state, "serialize_ms");
}
void BM_MonoReadLateSave(benchmark::State& state) {
    MonoBench(state, "deserialize_ms");
}
BENCHMARK(BM_MonoWriteLateSave)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonoReadLateSave)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// Stops at the parsed graph and fills no LateSave, for comparison with BM_SerialReadLateSave on
// the same bytes.
void BM_SerialParseLateSave(benchmark::State& state) {
    const auto bytes = engine::serial::Serialize(Graph());
    for (auto _ : state) {
        engine::serial::Graph g;
        engine::serial::Status s = engine::serial::ParseGraph(bytes, g);
        benchmark::DoNotOptimize(g.objects.size());
    }
}
BENCHMARK(BM_SerialParseLateSave)->Unit(benchmark::kMillisecond);
}  // namespace
