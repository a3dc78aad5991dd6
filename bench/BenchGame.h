// The whole game in a benchmark: the packed bundles and built-in resources beside the build, a scratch
// data folder, the local store login, and a world stepped at 45 frames per second into a chapter.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "guidance/tutorial/PastOpening.h"
#include "platform/LocalGameCenter.h"
#include "platform/SDKManager.h"
#include "platform/ZoSDKMgr.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"
#include "ui/EffectMgr.h"
#include "world/AILogic.h"

namespace bench {

// Resets the game's singletons and services and makes a world reading the packed bundles beside the
// build, with its saves and preferences in `dir`, at `screen` pixels; the caller loads the first scene.
// A chapter override of 0 boots into the save's own chapter.
// With `app` the world steps on the app's frames, as the game's does.
inline std::unique_ptr<engine::World> StartGameServices(const std::filesystem::path& dir, glm::vec2 screen,
                                                        int chapterOverride = 0, engine::App* app = nullptr) {
    // These runs are headless, as the game's --headless is: they never open a sound device, so a machine
    // without one plays them as any other does.
    engine::Audio::SetSilent(true);
    core::TimeHelp::ResetForTest();
    save::PlayerDataMgr::Reset();
    platform::ZoSDKMgr::ResetForTests();
    platform::SDKManager::ResetForTests();
    core::AssetMgr::Instance().Reset();
    core::GlobeFunction::IsOpenOfflineUI = true;
    // What the tutorial holds back while a room sequence plays lives for the whole process; a run before
    // this one may have left a step waiting, which would start in this game as soon as a sequence ends.
    ui::EffectMgr::UpRoomEffIng = false;
    ui::EffectMgr::UpRoomEffOverAction.clear();
    guidance::NoviceGuideMgr::isBeginGuide = false;
    core::GlobeFunction::AnyInputDown = [] { return true; };
    engine::Prefs::Open((dir / "prefs.txt").string());
    core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
    engine::assets::Resources::SetFolder(QM_BINARY_DIR "/src/app/Resources");
    engine::RegisterUiComponents();
    core::AssetMgr::RegisterComponents();
    core::GameMgr::RegisterComponents();
    core::GameMgr::persistentDataPath = dir.string();
    core::GameMgr::chapterOverride = chapterOverride;
    platform::LocalGameCenter::Settings store;
    store.answerOnWorker = false;
    platform::LocalGameCenter::Configure(store);
    engine::SetScreenSizeOverride(screen);
    auto world = app ? std::make_unique<engine::World>(*app) : std::make_unique<engine::World>();
    core::AssetMgr::UseBundleScenes(world->scenes());
    return world;
}

class BenchGame {
public:
    static constexpr double kFrame = 1.0 / 45;

    // Boots into `chapter` (its scene "Capter_<n>") past the chapter's opening; `prepare` runs on the
    // data folder before the start-up reads it (a save to copy in). ok() is false when it never got there.
    explicit BenchGame(int chapter, const std::function<void(const std::filesystem::path&)>& prepare = {}) {
        engine::log::SetConsole(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("qm_bench_" + std::to_string(::getpid()) + "_" + std::to_string(chapter));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        if (prepare) prepare(dir_);
        core::GlobeFunction::isOpenHangPanel = false;
        world_ = StartGameServices(dir_, {720, 1280}, chapter);
        using clock = std::chrono::steady_clock;
        const auto start = clock::now();
        if (!world_->scenes().LoadScene("Loading")) return;
        Frame();  // the start-up reads or makes the save
        guidance::PastOpening(chapter);
        const std::string scene = "Capter_" + std::to_string(chapter);
        for (double t = 0; t < 60 && world_->scenes().ActiveSceneName() != scene; t += kFrame) {
            const auto frameStart = clock::now();
            Frame();
            bootFrames.push_back(std::chrono::duration<double>(clock::now() - frameStart).count());
        }
        bootSeconds = std::chrono::duration<double>(clock::now() - start).count();
        ok_ = world_->scenes().ActiveSceneName() == scene;
        Run(1);
    }
    ~BenchGame() {
        save::SaveFileByThread::Flush();
        world_.reset();
        core::GlobeFunction::AnyInputDown = nullptr;
        core::GameMgr::chapterOverride = 0;
        engine::SetScreenSizeOverride({0, 0});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool ok() const { return ok_; }
    // Wall time of each frame from the loading scene to the chapter scene, and of the whole start-up
    // (loading the first scene included), stepped as fast as the CPU allows.
    std::vector<double> bootFrames;
    double bootSeconds = 0;
    // A student as the spawner dresses one: the body "AI_Basic" and the figure `figure` from the pools,
    // standing at `at` with nothing to do yet. Null when a template is missing.
    world::AILogic* Student(const glm::vec3& at, const std::string& figure = "Student_10000_1") {
        engine::Transform* body =
            core::AssetMgr::Instance().LoadGameobjFromPool("AI_Basic", core::PoolPolicy::None);
        engine::Transform* model =
            core::AssetMgr::Instance().LoadGameobjFromPool(figure, core::PoolPolicy::None);
        auto* ai = body ? body->gameObject().GetComponent<world::AILogic>() : nullptr;
        if (!ai || !model) return nullptr;
        body->SetPosition(at);
        model->SetParent(body, false);
        model->SetLocalPosition(glm::vec3(0));
        ai->Init(10000, model, world::AiInitMoveTaget::None);
        return ai;
    }
    engine::World& world() { return *world_; }
    void Frame(double step = kFrame) { world_->Step(step); }
    // `step`: real seconds a frame steps (the headless game's coarse step is nine frames of 45).
    void Run(double seconds, double step = kFrame) {
        for (double end = world_->time() + seconds; world_->time() < end;) Frame(step);
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::World> world_;
    bool ok_ = false;
};

}  // namespace bench
