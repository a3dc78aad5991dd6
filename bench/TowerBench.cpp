// The ranking tower on the shipped tables, in the real game of chapter 2: a calendar day's growth of the
// 500 robots with the player's rank (and the sub save it writes), and a game frame with the tower panel
// open at layer 300 (argument 1) against the same frame with it closed (argument 0): the difference is
// the panel's own cost.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/RobotMgr.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIMgr.h"

namespace {

using save::PlayerDataMgr;

bool withRanking(bench::BenchGame& game) {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    if (!game.ok() || !d) return false;
    if (!d->wizardTower_RankingSave) d->wizardTower_RankingSave = adventure::ranking::Create();
    const auto* robots = adventure::RobotMgr::Robots();
    return robots && robots->size() == std::size_t(adventure::RobotMgr::kRobotCount);
}

void BM_RobotDailyGrowth(benchmark::State& state) {
    bench::BenchGame game(2);
    if (!withRanking(game)) {
        state.SkipWithError("no ranking robots");
        return;
    }
    auto& record = *PlayerDataMgr::g_playerData->wizardTower_RankingSave;
    for (auto _ : state) {
        state.PauseTiming();
        record.RecRankingTime.ticks = PlayerDataMgr::Now().ticks - core::kTicksPerDay;
        state.ResumeTiming();
        adventure::RobotMgr::RenovateRankingLing();
        benchmark::DoNotOptimize(record.curRanking);
    }
    save::SaveFileByThread::Flush();
}
BENCHMARK(BM_RobotDailyGrowth)->Unit(benchmark::kMillisecond);

void BM_TowerPanelFrameAtLayer300(benchmark::State& state) {
    bench::BenchGame game(2);
    if (!withRanking(game)) {
        state.SkipWithError("no ranking robots");
        return;
    }
    PlayerDataMgr::g_playerData->TowerLayer = 300;
    PlayerDataMgr::SetSchoolName("Quillmere");
    ui::UIMgr::ShowPanel<adventure::RankTowerPanel>();
    game.Run(1);
    const bool open = state.range(0) != 0;
    adventure::RankTowerPanel* panel = adventure::RankTowerPanel::Current();
    if (!panel || panel->RankItemList.size() < 300) {
        state.SkipWithError("the tower panel did not open at layer 300");
        return;
    }
    if (!open) {
        ui::UIMgr::HideUI<adventure::RankTowerPanel>();
        game.Run(1);
    }
    for (auto _ : state) game.Frame();
    state.counters["rows"] = double(panel->RankItemList.size());
}
BENCHMARK(BM_TowerPanelFrameAtLayer300)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
