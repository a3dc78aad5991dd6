// A headless game-hour of the late-game sample in each chapter: the save fitted to the shipped tables
// (every room of the chapter built), booted as the game boots it, then 3,600 game-seconds at 45 frames a
// second as fast as the CPU allows, with poses left out as in the headless game (nothing draws them).
// "errors" counts the error lines the run logged, the writing of the sample included (the save's own
// success line and the interstitial-ad timer's line, which the game writes at error level, aside); the
// first of them fails the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "BenchGame.h"
#include "composition/ContentLateGameSave.h"
#include "core/GameVersion.h"
#include "engine/app/FramesDrawn.h"
#include "save/GameSaveTables.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/TableRegistry.h"

namespace {

// Writes the sample into `dir` with the content's tables, then leaves the tables and the save manager
// as a fresh process finds them.
bool WriteLateGameSave(const std::filesystem::path& dir, int chapter) {
    static save::GameSaveTables gameTables;
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(QM_SOURCE_DIR "/content/tables"));
    bool ok = !JsonDataLoaderMgr::Instance().LoadGameData();
    if (ok) {
        save::PlayerDataMgr::SetTables(&gameTables);
        save::PlayerDataMgr::Configure(save::SaveFolder(dir), core::kGameVersion);
        auto p = save::ContentLateGameSave(gameTables, save::PlayerDataMgr::Now());
        p.curChapterID = chapter;
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>(std::move(p));
        save::FitLateGameEconomy();  // as `save new --late` writes it
        save::PlayerDataMgr::SaveData();
        save::SaveFileByThread::Flush();
    }
    save::PlayerDataMgr::Reset();
    tables::ClearAllTables();
    tables::SetTextSource(nullptr);
    return ok;
}

// One game-hour of `chapter` stepped `step` real seconds a frame; the counters go on `state`.
void LateGameHour(benchmark::State& state, int chapter, double step) {
    int errors = 0;
    double seconds = 0;
    std::string first;
    // A machine without a sound device would log that it goes on silent: the run asks for none.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SetFramesDrawn(false);
    for (auto _ : state) {
        int lines = 0;
        const int hook = engine::log::AddHook([&](engine::log::Level level, std::string_view text) {
            // The save's success line and the interstitial-ad timer's "准备播插屏广告" are written at error
            // level by design; anything else is a fault of the run.
            if (level == engine::log::Level::Error && text.find("数据成功") == std::string_view::npos &&
                text != "准备播插屏广告") {
                if (first.empty()) first = text;
                ++lines;
            }
        });
        {
            bench::BenchGame game(chapter,
                                  [&](const std::filesystem::path& dir) { WriteLateGameSave(dir, chapter); });
            if (!game.ok()) {
                engine::log::RemoveHook(hook);
                engine::SetFramesDrawn(true);
                state.SkipWithError("the late-game save did not reach its chapter");
                return;
            }
            auto start = std::chrono::steady_clock::now();
            game.Run(3600, step);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        engine::log::RemoveHook(hook);
        errors += lines;
    }
    engine::SetFramesDrawn(true);
    state.counters["hour_s"] = seconds / double(state.iterations());
    state.counters["errors"] = errors;
    // The sample holds only what the content has: any error line is a fault of the sample or the game.
    if (!first.empty()) state.SkipWithError(("error line in the log: " + first).c_str());
}
void BM_LateGameHour(benchmark::State& state) {
    LateGameHour(state, int(state.range(0)), bench::BenchGame::kFrame);
}
BENCHMARK(BM_LateGameHour)->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kSecond);

// The headless game's own step (nine frames of 45, as `quillmere --headless` steps without --fine-steps)
// in chapter 4, where the sample plays: "day_s" is the hour times 24, a game-day's time (the cost is flat
// over the day). Target: under 30 s on one core.
void BM_LateGameHourCoarse(benchmark::State& state) {
    LateGameHour(state, 4, 9 * bench::BenchGame::kFrame);
    state.counters["day_s"] = state.counters["hour_s"] * 24;
}
BENCHMARK(BM_LateGameHourCoarse)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
