// The classrooms of a full last campus: every classroom at level 100 with all its seats, the lines full and
// lessons at table time. Frame cost with the students studying, queueing and walking on, and the cost of
// setting the classrooms up (models, dressing, chairs, dragons, the scene-start fill).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "BenchGame.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomPathMgr.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "platform/LocalGameCenter.h"
#include "platform/SDKManager.h"
#include "platform/ZoSDKMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 45;

// The game booted into a chapter-4 save whose six classrooms are at level 100 with every seat.
struct FullCampus {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillmere-classroom-bench";
    std::unique_ptr<engine::World> world;

    FullCampus() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::log::SetConsole(false);
        world = bench::StartGameServices(dir, {1080, 1920}, 4);
        world->scenes().LoadScene("Loading");
        world->Step(kFrame);
        save::PlayerData& data = *save::PlayerDataMgr::g_playerData;
        data.curChapterID = 4;
        save::PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver);
        auto& rooms = data.chapterDic[4].classRoomSaveDic;
        for (int plot = 1; plot <= 6; ++plot) {
            save::ClassRoomSave room(plot, save::RoomState::Open);
            room.classRoomLev = 100;
            const auto* seats = ClassRoomSeat_DataBase::GetPropertyByID(plot, 4);
            room.unLockSitCount = seats ? seats->MaxSitCount : 12;
            rooms[plot] = room;
        }
        for (int i = 0; i < 45 * 30 && world->scenes().ActiveSceneName() != "Capter_4"; ++i)
            world->Step(kFrame);
        for (int i = 0; i < 45; ++i) world->Step(kFrame);
    }
    // Each benchmark tears its campus down: a world left standing keeps its scene's managers as the
    // singletons that the next benchmark's game would find in place of its own.
    ~FullCampus() {
        save::SaveFileByThread::Flush();
        world.reset();
        core::GameMgr::chapterOverride = 0;
        engine::SetScreenSizeOverride({0, 0});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Sends students to every classroom until its seats and its lines are taken.
void TopUp() {
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    for (int plot = 1; plot <= 6; ++plot) {
        classrooms::ClassRoom* r = classrooms::ClassRoomMgr::FindClassRoom(plot);
        if (!r || !spawner) continue;
        const int lines = plot >= 5 ? 10 : 5;
        for (int want = r->maxAiCount + lines - r->curAiCount - r->GetAiQueueCount(); want > 0; --want)
            if (world::AILogic* s = spawner->GeneraOneAI(world::AiInitMoveTaget::None, plot,
                                                         world::FakeAi_ModelID::FakeData_ClassRoom))
                classrooms::ClassRoomMgr::MoveToClassRoom(plot, s);
    }
}

// Frames of the full campus, each timed: the mean is the benchmark's time, the slowest is a counter. The
// rooms are topped up every second, outside the timing.
void BM_FullLastCampusFrame(benchmark::State& state) {
    FullCampus c;
    double worst = 0;
    long frame = 0, worstFrame = 0;
    for (auto _ : state) {
        if (frame++ % 45 == 0) TopUp();
        const auto t0 = Clock::now();
        c.world->Step(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (ms > worst) worst = ms, worstFrame = frame;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["worst_frame"] = static_cast<double>(worstFrame);
    int students = 0;
    for (int plot = 1; plot <= 6; ++plot)
        if (classrooms::ClassRoom* r = classrooms::ClassRoomMgr::FindClassRoom(plot))
            students += r->curAiCount + r->GetAiQueueCount();
    state.counters["worst_ms"] = worst;
    state.counters["in_rooms_and_lines"] = students;
}
BENCHMARK(BM_FullLastCampusFrame)->UseManualTime()->Iterations(45 * 120)->Unit(benchmark::kMillisecond);

// Setting the six classrooms up again: points, models, full dressing, chairs, dragons and the fill.
void BM_FullLastCampusClassroomSetUp(benchmark::State& state) {
    FullCampus c;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        classrooms::ClassRoomPathMgr::Instance().Init();
        classrooms::ClassRoomMgr::Instance()->Init();
        classrooms::ClassRoomMgr::AddFakeAI(4);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        c.world->Step(kFrame);  // frees what the set-up replaced
    }
}
BENCHMARK(BM_FullLastCampusClassroomSetUp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
