// Frame cost of the dormitories: chapter 1 with its six rooms open at their full seats (bunk beds in the
// rooms past eight), a sleeper in every bed place; the beds' rings count down every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "living/LiveRoomBed.h"
#include "living/LiveRoomMgr.h"
#include "living/LiveRoomViewBind.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"

namespace {

using living::LiveRoom;
using living::LiveRoomBed;
using living::LiveRoomMgr;
using save::PlayerDataMgr;

void BM_SixFullDormitories(benchmark::State& state) {
    bench::BenchGame game(1);
    if (!game.ok()) {
        state.SkipWithError("the chapter-1 campus did not load");
        return;
    }
    world::AIGenerator::Instance()->m_startGeneratorAI = false;
    PlayerDataMgr::GetLiveRoomDataList(-1, 0)->clear();
    LiveRoomMgr::CheckUnlockLiveRoom(4);
    LiveRoomMgr::CheckUnlockLiveRoom(5);
    for (int id = 1; id <= 6; ++id) LiveRoomMgr::UnlockLiveRoom(id);
    std::vector<LiveRoomBed*> beds;
    int sleepers = 0;
    for (int id = 1; id <= 6; ++id) {
        save::LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(id, -1, 0);
        const auto* base = LiveRoomBase_DataBase::GetPropertyByID(id, 1);
        ui::UpgradeEff eff;
        eff.roomId = id;
        eff.oldLevel = record->unlockSitCount;
        record->unlockSitCount = eff.newLevel = base->MaxSeatCount;
        LiveRoomMgr::ShowSceneBed(eff);
        LiveRoom* room = LiveRoomMgr::GetLiveRoom(id);
        for (int s = 0; s < base->MaxSeatCount; ++s) {
            world::AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(
                world::AiInitMoveTaget::None, 1, world::FakeAi_ModelID::FakeData_CashCheck);
            if (!ai) break;
            room->AddAiToLiveRoom(ai);
            room->AddFakeAI(ai);
            ++sleepers;
        }
        for (const auto& b : room->m_liveRoomViewBind->liveRoomBedList) beds.push_back(b.get());
    }
    state.counters["beds"] = static_cast<double>(beds.size());
    state.counters["sleepers"] = sleepers;
    for (auto _ : state) {
        for (LiveRoomBed* bed : beds) {
            // Never ending: the rings run every frame without waking anyone.
            bed->recordCdTime1 = bed->recordCdTime2 = 1000;
            bed->Tick(static_cast<float>(bench::BenchGame::kFrame));
        }
    }
}
BENCHMARK(BM_SixFullDormitories)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
