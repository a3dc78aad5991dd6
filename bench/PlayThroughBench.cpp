// A whole chapter-1 play-through by the test player from a new save, headless: the campus update, the
// spending and the saves included. Counters: the game-minutes played and whether the chapter completed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "play/player/TestPlayer.h"

namespace {

void BM_ChapterOnePlayThrough(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("qm_bench_play_" + std::to_string(::getpid()));
    double minutes = 0, complete = 0, errors = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        play::PlayOptions options;
        options.lastChapter = 1;
        options.minutes = 6 * 60;  // chapter 1 is meant to take two to four hours
        play::TestPlayer player(dir, options);
        player.Play();
        minutes = player.minutesPlayed();
        complete = player.recorder().FirstEvent("complete", 1) >= 0 ? 1 : 0;
        errors = double(player.errors().size() + player.failures().size());
        // The count alone cannot be followed up: each line is shown as the test player's own run shows it.
        for (const std::string& e : player.errors())
            std::fprintf(stderr, "error in the log: %s\n", e.c_str());
        for (const play::PlayFailure& f : player.failures())
            std::fprintf(stderr, "%s: %s\n", f.kind.c_str(), f.text.c_str());
    }
    std::filesystem::remove_all(dir);
    state.counters["game_minutes"] = minutes;
    state.counters["completed"] = complete;
    state.counters["errors"] = errors;
}
BENCHMARK(BM_ChapterOnePlayThrough)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
