// Frame cost of a chapter-3 service wing at capacity: five desk-1 lines and desk 2 full, three changing
// lines full, every canteen seat eating with a full line, the drink desks and game spots taken, the desk
// panel open and the gold changing every frame. The whole game runs headless on the real campus.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "BenchGame.h"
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
#include "save/SaveFileByThread.h"
#include "services/CanTingMgr.h"
#include "services/CashCheckMgr.h"
#include "services/CashCheckPanel.h"
#include "services/ChangeClothMgr.h"
#include "ui/UIMgr.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

namespace fs = std::filesystem;
using save::PlayerDataMgr;
using namespace services;

constexpr double kFrame = 1.0 / 45;

struct Game {
    // The process id in the name keeps two runs at the same time out of each other's saves.
    fs::path data = fs::temp_directory_path() / ("qm_wing_bench_" + std::to_string(::getpid()));
    std::unique_ptr<engine::World> world;

    // Goes through the loading scene and chapter 1 before jumping to chapter 3. The player data is
    // checked after one step of the loading scene, and the guide step is set before chapter 1
    // comes up. On false the caller must not go on to FillWing.
    bool Boot() {
        fs::create_directories(data);
        engine::log::SetConsole(std::getenv("QM_BENCH_LOG") != nullptr);
        world = bench::StartGameServices(data, {1080, 1920});
        if (!world->scenes().LoadScene("Loading")) return false;
        world->Step(kFrame);
        if (!PlayerDataMgr::g_playerData) return false;
        PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver);
        if (!RunUntil("Capter_1")) return false;
        core::GameMgr::Instance()->AddNewChapter(3);
        core::GameMgr::Instance()->LoadJumpScene(3);
        return RunUntil("Capter_3");
    }
    // Gives up after 45 * 60 = 2700 steps, a minute of game time. The name is tested before each
    // step, so a scene that is already active costs none.
    bool RunUntil(const std::string& scene) {
        for (int i = 0; i < 45 * 60 && world->scenes().ActiveSceneName() != scene; ++i) world->Step(kFrame);
        return world->scenes().ActiveSceneName() == scene;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) world->Step(kFrame);
    }
    ~Game() {
        // The order matters: queued saves still write into the data folder, so they are flushed
        // before it is removed, and the world goes before the folder too. AnyInputDown is static
        // and would outlive the world, so it is cleared by hand.
        save::SaveFileByThread::Flush();
        world.reset();
        core::GlobeFunction::AnyInputDown = nullptr;
        // With an error code the removal reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

// Spawned without a move target, since the caller decides where the student goes. The result can
// be null, so callers test it.
world::AILogic* Student() {
    return world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                       world::FakeAi_ModelID::FakeData_CashCheck);
}

// Keeps every countdown and patience of the wing from ending, so it stays at capacity.
void Freeze(const std::vector<world::QueueLineBase*>& lines) {
    // Has to be called before every step that should keep the wing full: a value then falls for
    // one step at most before it is back at 100. Countdowns that are not running are left alone,
    // so students still on their way are not treated as eating.
    CanTingMgr* canteen = CanTingMgr::Instance();
    for (world::QueueLineBase* line : lines) {
        if (line->m_isShowCD) line->m_cdTime = 100;
        for (world::AILogic* ai : line->inQueueAiList) ai->QueueLineTime = 100;
    }
    for (world::AILogic* ai : canteen->inCanTingAiList)
        if (ai->m_startEatCD) ai->m_eatCDTime = 100;
    if (canteen->canTingQueueLine)
        for (world::AILogic* ai : canteen->canTingQueueLine->inQueueAiList) ai->QueueLineTime = 100;
}

// Everything open and full.
void FillWing(Game& game, std::vector<world::QueueLineBase*>& lines) {
    // With the campus spawner stopped, new students come from Student() alone and the counts below
    // stay under control.
    world::AIGenerator::Instance()->m_startGeneratorAI = false;
    PlayerDataMgr::SetGold(save::BigInteger(1) << 60, -1);
    CashCheckMgr* desks = CashCheckMgr::Instance();
    for (int i = 0; i < 4; ++i) desks->UnLockOneLine(1);
    desks->AddCashCheckData(2);
    ui::UpgradeEff eff;
    eff.buildId = 1;
    desks->UnLock_RenderModel(eff);
    // The vector holds plain pointers that it does not own; they are good for as long as the world
    // lives. A desk that is not there is passed over.
    for (int id : {1, 2})
        if (CashCheckBase* desk = desks->GetCashCheck(id))
            for (int k = 0; k < desk->cashCheckCount; ++k) lines.push_back(desk->GetCashCheckQueueLineByIndex(k));
    ChangeClothMgr* cloth = ChangeClothMgr::Instance();
    cloth->UnLockOneLine(1);
    cloth->UnLockOneLine(1);
    ui::UpgradeEff lockers;
    lockers.UnlockPropId = {1, 2};
    cloth->CloseUIRenderModel(lockers);
    if (ChangeCloth* room = cloth->GetChangeCloth(1))
        for (int k = 0; k < room->m_unlockLineCount; ++k) lines.push_back(room->GetChangeClothQueueLine(k));
    // The break leaves the inner loop when no student can be had or the line refuses one. Without
    // it a line that never reports full would keep this loop running forever.
    for (world::QueueLineBase* line : lines)
        while (!line->IsCurLineQueueFull())
            if (world::AILogic* ai = Student(); !ai || !line->PlaceInLine(*ai)) break;
    CanTingMgr::CheckUnlockCanTingRoom(5);
    CanTingMgr::UnLockCanTing();
    ui::UpgradeEff seats;
    seats.oldLevel = 1;
    // Five upgrades, u from 1 to 5, lead from level 1 to the level 6 reported to ShowSceneProp.
    for (int u = 1; u < 6; ++u) CanTingMgr::UnlockeSitCount(1);
    seats.newLevel = 6;
    CanTingMgr::ShowSceneProp(seats);
    CanTingMgr* canteen = CanTingMgr::Instance();
    // Diners come one every two seconds until every seat eats and the line is full.
    int diners = 0;
    auto full = [canteen] {
        return canteen->m_CurAiCount >= canteen->m_MaxAiCount && canteen->canTingQueueLine &&
               canteen->canTingQueueLine->IsCurLineQueueFull();
    };
    for (double t = 0; t < 240 && !full(); t += kFrame) {
        // True on about one step in ninety, the first one at or just after each even second. The
        // second test limits the crowd: with 20 seats, no more diners are sent once 25 are seated
        // or in line.
        if (std::fmod(t, 2.0) < kFrame && canteen->m_CurAiCount + canteen->canTingQueueLine->GetQueueCount() <
                                              canteen->m_MaxAiCount + 5)
            if (world::AILogic* ai = Student()) {
                ++diners;
                ai->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
                CanTingMgr::MoveInCanTing(1, ai);
            }
        Freeze(lines);
        game.world->Step(kFrame);
    }
    // Thirty more seconds let diners who are still walking arrive, with everyone else frozen in
    // place.
    for (double t = 0; t < 30; t += kFrame) {
        Freeze(lines);
        game.world->Step(kFrame);
    }
    engine::log::Info("bench: {} diners for {} seats", diners, canteen->m_MaxAiCount);
    // These places are marked as taken by their flags alone; no students are put there.
    canteen->emptySeatPosArray_Drink.fill(false);
    canteen->emptySeatPosArray_Game.fill(false);
    ui::UIMgr::ShowPanel<CashCheckPanel>(std::make_shared<CashCheckPanelData>());
    game.Run(1);
}

void BM_ServiceWingAtCapacity(benchmark::State& state) {
    Game game;
    if (!game.Boot()) {
        state.SkipWithError("the chapter-3 campus did not load");
        return;
    }
    std::vector<world::QueueLineBase*> lines;
    FillWing(game, lines);
    CanTingMgr* canteen = CanTingMgr::Instance();
    state.counters["lines"] = static_cast<double>(lines.size());
    int inLines = 0;
    // The counters are read before the timed loop, so they describe the wing as the measurement
    // starts.
    for (world::QueueLineBase* line : lines) inLines += line->GetQueueCount();
    state.counters["in_lines"] = inLines;
    state.counters["eating"] = canteen->m_CurAiCount;
    state.counters["canteen_line"] = canteen->canTingQueueLine ? canteen->canTingQueueLine->GetQueueCount() : 0;
    std::int64_t step = 1;
    for (auto _ : state) {
        Freeze(lines);
        // The amount passed alternates between -1 and 1, starting with -1, so no two frames in a
        // row pass the same one. This call and Freeze are inside the timed loop and count towards
        // the frame.
        PlayerDataMgr::SetGold(save::BigInteger(step = -step), -1);
        game.world->Step(kFrame);
    }
}
// A fixed count spares the library its trial runs, each of which would boot the whole game again.
// 2000 steps are about 44 seconds of game time.
BENCHMARK(BM_ServiceWingAtCapacity)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
