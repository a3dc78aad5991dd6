// The chapter completion rate of the map's completion view, on the late-game sample (every room of the four
// chapters built) over the shipped tables.
#include <benchmark/benchmark.h>

#include "composition/ContentLateGameSave.h"
#include "engine/log/Log.h"
#include "progression/MapAchievementPanel.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/TableRegistry.h"

namespace {

void BM_ChapterCompletionRate(benchmark::State& state) {
    // Static because PlayerDataMgr is given only its address, and the function runs again for each
    // chapter.
    static save::GameSaveTables gameTables;
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(QM_SOURCE_DIR "/content/tables"));
    // A true result means failure here.
    if (JsonDataLoaderMgr::Instance().LoadGameData()) {
        state.SkipWithError("tables did not load");
        return;
    }
    save::PlayerDataMgr::SetTables(&gameTables);
    // The sample save is built from the tables, so they have to be loaded first.
    save::PlayerDataMgr::g_playerData =
        std::make_unique<save::PlayerData>(save::ContentLateGameSave(gameTables, save::PlayerDataMgr::Now()));
    const int chapter = static_cast<int>(state.range(0));
    float rate = 0;
    for (auto _ : state) {
        rate = progression::MapAchievementPanel::Rate(chapter);
        benchmark::DoNotOptimize(rate);
    }
    state.counters["rate"] = rate;
    // Every run loads its own tables and save, so everything global is put back: first the save,
    // then the tables it was built on, then the text source.
    save::PlayerDataMgr::Reset();
    tables::ClearAllTables();
    tables::SetTextSource(nullptr);
}
// Runs once for each chapter from 1 to 4, the argument being the chapter number.
BENCHMARK(BM_ChapterCompletionRate)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
