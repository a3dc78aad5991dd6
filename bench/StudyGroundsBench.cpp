// Frame cost of the chapter-2 library and training ground at capacity: every library desk reading with
// its line full, five exam desks, three circles and flyers busy with both exam lines full. The same
// campus with both buildings closed and empty is measured beside it; the difference is what they cost.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "living/LibraryRoomMgr.h"
#include "living/TrainingMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using living::LibraryRoomMgr;
using living::TrainingMgr;
using save::PlayerDataMgr;

world::AILogic* Student(int fromClass) {
    world::AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(
        world::AiInitMoveTaget::None, fromClass, world::FakeAi_ModelID::FakeData_CashCheck);
    if (ai) ai->SetStudyClassIndex(fromClass);
    return ai;
}

void OpenBoth() {
    LibraryRoomMgr::CheckUnlockLibraryRoom(2);
    LibraryRoomMgr::UnlockLibraryRoom();
    const int desks = LibraryRoomSeat_DataBase::GetPropertyByIndex(0)->MaxSitCount;
    ui::UpgradeEff chairs;
    chairs.isUpChair = true;
    for (int n = 1; n < desks; ++n) {
        PlayerDataMgr::UpGradeLibrarySeatCount(1, -1);
        ++chairs.UpChairCount;
    }
    LibraryRoomMgr::ShowSceneProp(chairs);
    TrainingMgr::CheckUnlock(5);
    const int levels = 10 * (TrainingMgr::kMaxDesks - 1);
    for (int l = 0; l < levels; ++l) PlayerDataMgr::GUpExamRoomTimeLevel(1, -1);
    ui::UpgradeEff ground;
    ground.oldLevel = 1;
    ground.newLevel = 1 + levels;
    TrainingMgr::ShowSceneProp(ground);
    // Every seat exam and flight passes, so the circles stay busy.
    if (save::TrainingSave* r = PlayerDataMgr::GetTrainRoomData(-1)) r->CurseExamRate = 100;
}

// Sends readers and examinees until every place and both exam lines hold as many as they take.
void TopUp() {
    LibraryRoomMgr* library = LibraryRoomMgr::Instance();
    TrainingMgr* ground = TrainingMgr::Instance();
    for (int i = 0;
         i < 4 && library && library->libraryRoomQueueLine &&
         library->m_curAiCount + library->libraryRoomQueueLine->GetQueueCount() < library->m_maxAiCount + 5;
         ++i)
        LibraryRoomMgr::MoveIn(Student(2));
    for (int i = 0;
         i < 4 && ground && ground->Step_1_QueueLine && !ground->Step_1_QueueLine->IsCurLineQueueFull(); ++i)
        TrainingMgr::MoveIn(Student(5), 1);
}

void Run(benchmark::State& state, bool busy) {
    bench::BenchGame game(2);
    if (!game.ok()) {
        state.SkipWithError("the chapter-2 campus did not load");
        return;
    }
    world::AIGenerator::Instance()->m_startGeneratorAI = false;
    PlayerDataMgr::SetGold(save::BigInteger(1) << 60, -1);
    if (busy) {
        OpenBoth();
        // A minute of arrivals fills the desks, the circles and both lines.
        for (int s = 0; s < 90; ++s) {
            TopUp();
            game.Run(1);
        }
    } else {
        game.Run(90);
    }
    int frame = 0;
    for (auto _ : state) {
        if (busy && ++frame % 45 == 0) {
            state.PauseTiming();
            TopUp();
            state.ResumeTiming();
        }
        game.Frame();
    }
    if (LibraryRoomMgr* library = LibraryRoomMgr::Instance(); library && library->libraryRoomQueueLine) {
        state.counters["reading"] = library->m_curAiCount;
        state.counters["library_line"] = library->libraryRoomQueueLine->GetQueueCount();
    }
    if (TrainingMgr* ground = TrainingMgr::Instance(); ground && ground->Step_1_QueueLine) {
        state.counters["exam_desks"] = static_cast<double>(ground->Step_1_AiLogicList.size());
        state.counters["circles"] = static_cast<double>(ground->Step_3_AiLogicList.size());
        state.counters["exam_line"] = ground->Step_1_QueueLine->GetQueueCount();
        state.counters["circle_line"] =
            ground->Step_3_QueueLine ? ground->Step_3_QueueLine->GetQueueCount() : 0;
    }
}

void BM_Chapter2FrameFullLibraryAndGround(benchmark::State& state) {
    Run(state, true);
}
void BM_Chapter2FrameBothClosed(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_Chapter2FrameFullLibraryAndGround)->Unit(benchmark::kMillisecond)->Iterations(1350);
BENCHMARK(BM_Chapter2FrameBothClosed)->Unit(benchmark::kMillisecond)->Iterations(1350);

}  // namespace
