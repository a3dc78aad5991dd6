// The classroom upgrade panel held down from level 1 to 100 on the chapter-1 campus: the cost of one level
// purchase with its refresh, and the bundle references left after the close and its sequence.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BenchGame.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "core/AssetMgr.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIMgr.h"

namespace {

void BM_ClassRoomPanelLevelOneToHundred(benchmark::State& state) {
    bench::BenchGame game(1);
    if (!game.ok()) {
        state.SkipWithError("the start-up never reached Capter_1");
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto refs = [] {
        int sum = 0;
        for (const char* b : {"classname", "courseskill", "magicrelic"})
            sum += core::AssetMgr::Instance().ReferenceCount(b).value_or(0);
        return sum;
    };
    double worst = 0, total = 0;
    int bought = 0, refsBefore = 0, refsAfter = 0;
    for (auto _ : state) {
        save::ClassRoomSave* room = save::PlayerDataMgr::GetClassRoomData(1);
        room->classRoomLev = 1;
        save::PlayerDataMgr::SetGold(save::BigInteger(1) << 90, -1);
        refsBefore = refs();
        classrooms::ClassRoomUpgradePanel::Show(1, room->classRoomID);
        game.Run(0.5);
        auto* panel = ui::UIMgr::GetUI<classrooms::ClassRoomUpgradePanel>();
        while (room->classRoomLev < 100) {
            // Breakthroughs need their stars: keep the purse of stars topped up below the cap.
            save::PlayerDataMgr::SetSchoolStar(1000 - save::PlayerDataMgr::GetSchoolStar(-1), -1);
            const auto start = Clock::now();
            const bool ok = panel->BuyLevel();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (!ok) break;
            worst = std::max(worst, ms);
            total += ms;
            ++bought;
        }
        panel->Close();
        game.Run(20);
        refsAfter = refs();
    }
    state.counters["purchases"] = bought;
    state.counters["mean_ms"] = bought ? total / bought : 0;
    state.counters["worst_ms"] = worst;
    state.counters["bundle_refs_before"] = refsBefore;
    state.counters["bundle_refs_after"] = refsAfter;
}
BENCHMARK(BM_ClassRoomPanelLevelOneToHundred)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
