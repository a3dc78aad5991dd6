// The touch adverts' examination of one kind and the statistics view's refresh of its four figures, on the
// late-game sample (every room of the four chapters built) over the shipped tables.
#include <benchmark/benchmark.h>

#include "composition/ContentLateGameSave.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "progression/DataPanel.h"
#include "progression/TouchAdMgr.h"
#include "save/GameSaveTables.h"
#include "save/PlayerDataMgr.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/TableRegistry.h"

namespace {

bool loadLateGame(benchmark::State& state, int chapter) {
    static save::GameSaveTables gameTables;
    tables::SetTextSource(std::make_shared<tables::FolderTableSource>(QM_SOURCE_DIR "/content/tables"));
    if (JsonDataLoaderMgr::Instance().LoadGameData()) {
        state.SkipWithError("tables did not load");
        return false;
    }
    save::PlayerDataMgr::SetTables(&gameTables);
    save::PlayerDataMgr::g_playerData =
        std::make_unique<save::PlayerData>(save::ContentLateGameSave(gameTables, save::PlayerDataMgr::Now()));
    save::PlayerDataMgr::g_playerData->curChapterID = chapter;
    save::PlayerDataMgr::LinkTables();  // "-1" in the table lookups: the save's chapter
    return true;
}

void unload() {
    save::PlayerDataMgr::Reset();
    tables::ClearAllTables();
    tables::SetTextSource(nullptr);
}

// One kind's entry test with its cooldown passed, so the campus condition runs; the offer it starts is
// taken back each time.
void BM_TouchAdExamination(benchmark::State& state) {
    engine::World world;
    if (!loadLateGame(state, 2)) return;
    auto* mgr = progression::TouchAdMgr::Instance();
    mgr->Init();
    const auto kind = static_cast<save::TouchAdType>(state.range(0));
    save::TouchAdSave& rec = (*mgr->AdSaveDic)[kind];
    const auto longAgo = core::AddSeconds(core::TimeHelp::GetNowTime(), -100000);
    for (auto _ : state) {
        rec.touchAdState = save::TouchAdState::Over;
        rec.OverTime = longAgo;
        benchmark::DoNotOptimize(mgr->EventPrecond(rec));
    }
    mgr->ChangeScene();
    unload();
}
BENCHMARK(BM_TouchAdExamination)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_StatisticsRefresh(benchmark::State& state) {
    engine::World world;
    if (!loadLateGame(state, static_cast<int>(state.range(0)))) return;
    engine::GameObject* o = engine::GameObject::Create("DataPanel_Obj");
    o->SetActive(false);
    auto* stats = o->AddComponent<progression::DataPanel>();
    for (auto _ : state) benchmark::DoNotOptimize(stats->FigureValues());
    unload();
}
BENCHMARK(BM_StatisticsRefresh)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
