// The save on the main thread: serialising a late-game save and queuing it. Writing, copying and hashing
// run on the writer's thread and are measured apart.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/serial/Serial.h"
#include "save/PlayerDataMgr.h"
#include "save/SampleSaves.h"
#include "save/SaveFile.h"
#include "save/SaveFileByThread.h"

namespace {

const save::PlayerData& lateGame() {
    static const save::SaveTables tables;
    static const save::PlayerData p =
        save::LateGameSave(tables, save::DateTimeFromUnixMicros(1'700'000'000'000'000));
    return p;
}

// Takes the queued job and drops it, so that only the main thread's part is timed.
class DiscardRunner final : public save::JobRunner {
public:
    void Post(std::function<void()>) override {}
    void Drain() override {}
};

void BM_SerializeLateGameSave(benchmark::State& state) {
    const auto& p = lateGame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = engine::serial::Serialize(p);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SerializeLateGameSave)->Unit(benchmark::kMicrosecond);

void BM_SaveDataOnMainThread(benchmark::State& state) {
    DiscardRunner discard;
    save::SaveFileByThread::SetRunner(&discard);
    save::PlayerDataMgr::Configure(save::SaveFolder(std::filesystem::temp_directory_path()), "1.0.0");
    save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>(lateGame());
    for (auto _ : state) save::PlayerDataMgr::SaveData();
    save::PlayerDataMgr::Reset();
    save::SaveFileByThread::SetRunner(nullptr);
}
BENCHMARK(BM_SaveDataOnMainThread)->Unit(benchmark::kMicrosecond);

void BM_DeserializeLateGameSave(benchmark::State& state) {
    const auto bytes = engine::serial::Serialize(lateGame());
    for (auto _ : state) {
        save::PlayerData p;
        benchmark::DoNotOptimize(engine::serial::Deserialize(bytes, p).ok());
    }
}
BENCHMARK(BM_DeserializeLateGameSave)->Unit(benchmark::kMicrosecond);

// The writer's job: temporary file, fsync, digest, rename, fsync of the folder, digest of the target.
void BM_WriteJobOffMainThread(benchmark::State& state) {
    const auto bytes = engine::serial::Serialize(lateGame());
    const auto dir = std::filesystem::temp_directory_path() / "qm_save_bench";
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(save::WriteFileByBinary(dir / "PlayerData.data", bytes, error));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteJobOffMainThread)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
