// Each of the 36 task conditions on the late-game sample in chapter 2 (every room built): what one poll of
// the task chain costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "composition/ContentLateGameSave.h"
#include "guidance/tasks/TaskDecideCheck.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"

namespace {

// The tables load at most once per process, while the player is built anew on each call, because
// BM_TaskCheck ends with a Reset. The static gameTables outlives the call, so the pointer given to
// SetTables stays valid.
bool loadChapterTwo() {
    static save::GameSaveTables gameTables;
    static bool ok = [] {
        tables::SetTextSource(std::make_shared<tables::FolderTableSource>(QM_SOURCE_DIR "/content/tables"));
        // LoadGameData gives back something that tests true on failure, hence the negation. A
        // failed load is remembered in ok and is not tried again.
        const bool loaded = !JsonDataLoaderMgr::Instance().LoadGameData();
        tables::SetTextSource(nullptr);
        return loaded;
    }();
    if (!ok) return false;
    save::PlayerDataMgr::SetTables(&gameTables);
    auto p = save::ContentLateGameSave(gameTables, save::PlayerDataMgr::Now());
    p.curChapterID = 2;
    save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>(std::move(p));
    return true;
}

void BM_TaskCheck(benchmark::State& state) {
    if (!loadChapterTwo()) {
        state.SkipWithError("the tables do not load");
        return;
    }
    const int id = int(state.range(0));
    // The same three values go to every condition, whichever id is being timed.
    const std::vector<std::int32_t> values{1, 5, 0};
    guidance::TaskDecideCheck check;
    for (auto _ : state) benchmark::DoNotOptimize(check.Run(id, values));
    save::PlayerDataMgr::Reset();
}
// Both ends are included, so ids 1 to 36 each get their own timing.
BENCHMARK(BM_TaskCheck)->DenseRange(1, 36);

}  // namespace
