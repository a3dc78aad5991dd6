// A whole game in a test: the packed bundles and built-in resources beside the build, a scratch data
// folder, the local store login, and a world stepped frame by frame at 45 frames per second.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiComponents.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "guidance/tutorial/PastOpening.h"
#include "platform/LocalGameCenter.h"
#include "platform/SDKManager.h"
#include "platform/ZoSDKMgr.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveFileByThread.h"
#include "ui/UIMgr.h"

namespace testutil {

// Enters chapter N as the chapter map's jump does, for the life of the object.
struct ChapterOverride {
    explicit ChapterOverride(int chapter) { core::GameMgr::chapterOverride = chapter; }
    ~ChapterOverride() { core::GameMgr::chapterOverride = 0; }
    ChapterOverride(const ChapterOverride&) = delete;
    ChapterOverride& operator=(const ChapterOverride&) = delete;
};

struct GameRunOptions {
    glm::vec2 screen{1080, 1920};
    platform::LocalGameCenter::LoginMode login = platform::LocalGameCenter::LoginMode::Succeed;
    // Someone keeps touching the screen, so the idle panel never opens.
    bool attended = true;
    // Runs right after the start-up (the first frame), before any chapter scene.
    std::function<void()> afterStartUp{};
    // Above 0: the new save starts past the openings of the chapters up to this one, in that chapter.
    int pastOpening = 0;
};

class GameRun {
public:
    static constexpr double kFrame = 1.0 / 45;

    using Options = GameRunOptions;

    explicit GameRun(const TempDir& data, Options options = {}) : data_(data) { Boot(options); }
    ~GameRun() { Shutdown(); }

    // Starts the process again on the same data folder (a new run of the app).
    void Restart(Options options = {}) {
        Shutdown();
        Boot(options);
    }

    engine::World& world() { return *world_; }
    LogCapture& log() { return log_; }
    std::string scene() { return world_->scenes().ActiveSceneName(); }
    save::PlayerData& data() { return *save::PlayerDataMgr::g_playerData; }

    void Frame() { world_->Step(kFrame); }
    // Steps frames until `seconds` of scaled game time have passed or `until` holds.
    void Run(double seconds, const std::function<bool()>& until = {}) {
        const double end = world_->time() + seconds;
        while (world_->time() < end) {
            Frame();
            if (until && until()) return;
        }
    }
    bool RunUntilScene(const std::string& name, double maxSeconds = 30) {
        Run(maxSeconds, [&] { return scene() == name; });
        return scene() == name;
    }

    // Taps the guide's pointer button while it waits on a target, else the guide's background, as a finger
    // on the screen would. False when the guide panel is not showing.
    bool TapGuide() {
        auto* panel = ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
        if (!panel || !ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>()) return false;
        engine::Button* pointer = panel->Guide_GameBegin ? panel->Guide_GameBegin->OnClickBtn : nullptr;
        engine::Button* target =
            pointer && pointer->gameObject().activeInHierarchy() ? pointer : panel->Bg_btn;
        if (!target) return false;
        TapAt(CentreOf(target->transform()));
        return true;
    }
    static glm::vec2 CentreOf(engine::Transform& t) {
        auto* rect = t.gameObject().GetComponent<engine::RectTransform>();
        if (!rect) return glm::vec2(t.position());
        glm::vec2 corners[4];
        rect->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    void TapAt(glm::vec2 at) {
        engine::Input& input = engine::Input::Get();
        input.FingerDown(0, at);
        input.BeginFrame();
        Frame();
        input.FingerUp(0, at);
        input.BeginFrame();
        Frame();
        input.BeginFrame();  // the lifted finger leaves the touch list
    }

private:
    // The game draws from one generator; a run names its seed so that a failure seen once can be replayed
    // with QUILLMERE_TEST_SEED.
    static void SeedTheGame() {
        std::uint32_t seed = 0;
        if (const char* given = std::getenv("QUILLMERE_TEST_SEED"); given && *given)
            seed = static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
        else
            seed = std::random_device{}();
        engine::Random::InitState(seed);
        std::fprintf(stderr, "game seed %u (QUILLMERE_TEST_SEED to replay)\n", seed);
        ::testing::Test::RecordProperty("seed", static_cast<int>(seed));
    }
    void Boot(const Options& options) {
        SeedTheGame();
        core::TimeHelp::ResetForTest();
        save::PlayerDataMgr::Reset();
        platform::ZoSDKMgr::ResetForTests();
        platform::SDKManager::ResetForTests();
        core::AssetMgr::Instance().Reset();
        core::GlobeFunction::IsOpenOfflineUI = true;
        core::GlobeFunction::isOpenHangPanel = false;
        core::GlobeFunction::AnyInputDown = options.attended ? std::function<bool()>([] { return true; })
                                                             : std::function<bool()>([] { return false; });
        engine::Prefs::Open((data_.path() / "prefs.txt").string());
        core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
        engine::assets::Resources::SetFolder(QM_BINARY_DIR "/src/app/Resources");
        engine::RegisterUiComponents();
        core::AssetMgr::RegisterComponents();
        core::GameMgr::RegisterComponents();
        core::GameMgr::persistentDataPath = data_.path().string();
        platform::LocalGameCenter::Settings store;
        store.mode = options.login;
        store.answerOnWorker = false;
        platform::LocalGameCenter::Configure(store);
        engine::SetScreenSizeOverride(options.screen);
        world_ = std::make_unique<engine::World>();
        core::AssetMgr::UseBundleScenes(world_->scenes());
        ASSERT_TRUE(world_->scenes().LoadScene("Loading"));
        Frame();
        ASSERT_TRUE(save::PlayerDataMgr::g_playerData) << "the start-up did not load a save";
        if (options.pastOpening > 0) guidance::PastOpening(options.pastOpening);
        if (options.afterStartUp) options.afterStartUp();
    }
    void Shutdown() {
        save::SaveFileByThread::Flush();
        world_.reset();
        core::GlobeFunction::AnyInputDown = nullptr;
    }

    const TempDir& data_;
    LogCapture log_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testutil
