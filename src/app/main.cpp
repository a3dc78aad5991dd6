// The game executable: parses the flags, opens the window or runs headless, and hands over to the game.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/Gallery.h"
#include "app/Options.h"
#include "composition/GameMgr.h"
#include "composition/PanelPreview.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/app/App.h"
#include "engine/app/FramesDrawn.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/ui/UiComponents.h"
#include "platform/LocalAdSdk.h"
#include "platform/LocalGameCenter.h"
#include "platform/SDKAndroid.h"
#include "platform/ZoAdSdkMgr.h"
#include "save/SaveFileByThread.h"
#include "tables/LanguageMgr.h"
#include "world/AILogic.h"
#include "world/BubblePreview.h"

namespace app {

const char* Usage() {
    return "usage: quillmere [--headless [--fine-steps]] [--run-for S] [--time-scale X] [--data-dir DIR]\n"
           "                 [--assets DIR] [--lang CODE] [--screenshot FILE --at S] [--log FILE]\n"
           "                 [--login ok|fail[:CODE]|silent|absent] [--gallery] [--chapter N]\n"
           "                 [--size WxH] [--open-panel NAME] [--eager-students]\n"
           "                 [--ads ok|nofill|error|playback-error] [--debug-panel] [--seed N]\n";
}

namespace {
bool parseDouble(const std::string& text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](double& out, double min) {
            std::string text;
            if (!value(text)) return false;
            if (!parseDouble(text, out) || !std::isfinite(out) || out < min) {
                error = a + ": not a valid number: " + text;
                return false;
            }
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fine-steps") {
            o.fineSteps = true;
        } else if (a == "--eager-students") {
            o.eagerStudents = true;
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--debug-panel") {
            o.debugPanel = true;
        } else if (a == "--ads") {
            if (!value(o.ads)) return std::nullopt;
            platform::LocalAdSdk::Settings check;
            if (!platform::LocalAdSdk::ParseMode(o.ads, check)) {
                error = "--ads: expected ok, nofill, error or playback-error, not " + o.ads;
                return std::nullopt;
            }
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--run-for") {
            double s;
            if (!number(s, 0)) return std::nullopt;
            o.runFor = s;
        } else if (a == "--time-scale") {
            // Outside this range a run never ends (nan, a vanishing scale) or steps past what it can play.
            std::string text;
            if (!value(text)) return std::nullopt;
            if (!parseDouble(text, o.timeScale) || !std::isfinite(o.timeScale) ||
                o.timeScale < kMinTimeScale || o.timeScale > kMaxTimeScale) {
                error = fmt::format("--time-scale: expected a number from {} to {}, not {}", kMinTimeScale,
                                    kMaxTimeScale, text);
                return std::nullopt;
            }
        } else if (a == "--seed") {
            std::string text;
            if (!value(text)) return std::nullopt;
            std::uint32_t seed = 0;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
                error = "--seed: expected a whole number from 0 to 4294967295, not " + text;
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--at") {
            if (!number(o.screenshotAt, 0)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.lang)) return std::nullopt;
            if (!core::GameMgr::LanguageSettingOfCode(o.lang)) {
                std::string codes;
                for (int setting = 1; setting <= 15; ++setting)
                    codes += (codes.empty() ? "" : ", ") +
                             LanguageMgr::CodeOf(LanguageMgr::LanguageOfSetting(setting));
                error = "--lang: unknown language code " + o.lang + "; the codes are " + codes;
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--login") {
            if (!value(o.login)) return std::nullopt;
            platform::LocalGameCenter::Settings check;
            if (!platform::LocalGameCenter::ParseMode(o.login, check)) {
                error = "--login: expected ok, fail, fail:CODE, silent or absent, not " + o.login;
                return std::nullopt;
            }
        } else if (a == "--chapter") {
            double n;
            if (!number(n, 1)) return std::nullopt;
            if (n > 4 || n != double(int(n))) {
                error = "--chapter: expected 1 to 4";
                return std::nullopt;
            }
            o.chapter = int(n);
        } else if (a == "--size") {
            std::string text;
            if (!value(text)) return std::nullopt;
            if (std::sscanf(text.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 ||
                o.height <= 0) {
                error = "--size: expected WxH, not " + text;
                return std::nullopt;
            }
        } else if (a == "--open-panel") {
            if (!value(o.openPanel)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
            std::filesystem::path folder = std::filesystem::path(o.logFile).parent_path();
            std::error_code ec;
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
                error = "--log: no folder " + folder.string();
                return std::nullopt;
            }
        } else {
            error = "unknown flag: " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app

// One run of the game or the gallery; the window, the world and every scene object end with it.
static int Play(const app::Options& opts) {
    engine::AppOptions appOptions;
    appOptions.headless = opts.headless;
    appOptions.runFor = opts.runFor;
    appOptions.timeScale = opts.timeScale;
    appOptions.fixedStep = !opts.screenshot.empty();
    // Headless nothing is drawn: a frame steps nine frames of 45 (a fifth of a second), which the game's
    // arrivals, countdowns and payments come through the same (tests/world/coarse_steps_economy.py compares
    // them). A frame steps at least that much game time: a time scale of 9 or more is as coarse already.
    if (opts.headless && !opts.fineSteps)
        appOptions.headlessStep = std::max(1.0 / 45, 9.0 / 45 / opts.timeScale);
    // A screenshot draws its last game-second: the frames before it step as a headless run's do.
    if (!opts.screenshot.empty()) appOptions.drawFrom = opts.screenshotAt - 1.0;
    appOptions.width = opts.width;
    appOptions.height = opts.height;
    // Two runs on one seed draw the same numbers, so that what they earn can be compared closely.
    if (opts.seed) engine::Random::InitState(*opts.seed);
    engine::App application(appOptions);
    application.SetTargetFrameRate(45);
    application.SetClearColor(0.56f, 0.78f, 0.45f);
    engine::Input::Get().Attach(application);  // touches first, so this frame's components see them
    engine::World world(application);          // scenes, components, timers and tweens step on every frame
    engine::log::Info("Quillmere starting ({})", opts.headless ? "headless" : "window");
    engine::SetFramesDrawn(!opts.headless || !opts.screenshot.empty());  // headless: nothing is drawn
    world::AILogic::restWhenUndrawn = !opts.eagerStudents;
    std::unique_ptr<app::Gallery> gallery;
    if (opts.gallery) {
        gallery = std::make_unique<app::Gallery>(application);
    } else {
        // Scenes come from the bundles beside the binary; the game starts in "Loading".
        engine::RegisterUiComponents();
        engine::LoadSystemFonts();  // the Noto faces the "fonts" bundle names
        core::AssetMgr::RegisterComponents();
        core::GameMgr::RegisterComponents();
        core::GameMgr::persistentDataPath = engine::platform::DataDir();
        // A headless or screenshot run has no player who could go idle and close the idle panel (whose
        // slowed clock would keep a late screenshot from ever coming).
        if (opts.headless || !opts.screenshot.empty())
            core::GlobeFunction::AnyInputDown = [] { return true; };
        core::GameMgr::languageOverride = opts.lang;
        core::GameMgr::chapterOverride = opts.chapter;
        platform::LocalGameCenter::Settings store = platform::LocalGameCenter::Current();
        platform::LocalGameCenter::ParseMode(opts.login, store);
        store.answerOnWorker = !opts.headless;
        platform::LocalGameCenter::Configure(store);
        platform::LocalAdSdk::Settings adverts = platform::LocalAdSdk::Current();
        platform::LocalAdSdk::ParseMode(opts.ads, adverts);
        adverts.answerOnWorker = !opts.headless;
        adverts.answerDelayMs = opts.headless ? 0 : 150;
        platform::LocalAdSdk::Configure(adverts);
        core::GameMgr::loadDebugPanel = opts.debugPanel;
        core::AssetMgr::UseBundleScenes(world.scenes());
        if (opts.openPanel == "BubbleUI")
            world::BubblePreview::Request(world.scenes());
        else if (!opts.openPanel.empty())
            ui::PanelPreview::Request(world.scenes(), opts.openPanel);
        if (!world.scenes().LoadScene("Loading")) return 1;
    }
    engine::Renderer::Get().Attach(application);
    if (!opts.screenshot.empty())
        engine::Renderer::Get().RequestScreenshot(opts.screenshot, opts.screenshotAt);
    int code = application.Run();
    platform::SDKAndroid::Instance()->Shutdown();  // no store answer may arrive while the world closes
    platform::ZoAdSdkMgr::Instance()->Shutdown();  // nor an advert answer
    engine::Renderer::Get().Detach();
    gallery.reset();
    engine::log::Info("Quillmere stopped after {:.1f} game-seconds, {} frames", application.Frame().time,
                      application.Frame().frame);
    return code;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "quillmere: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    engine::log::Init(options->logFile);
    if (!options->dataDir.empty()) engine::platform::SetDataDir(options->dataDir);
    if (!options->assetsDir.empty()) engine::platform::SetStreamingAssetsDir(options->assetsDir);
    engine::App::CatchQuitSignals();
    // One game per data folder: a second copy would write over the first one's saves.
    if (std::string busy;
        !options->gallery && !engine::platform::LockFolder(engine::platform::DataDir(), busy))
        core::GameMgr::startupRefusal = busy;

    int code = Play(*options);
    // Saves posted while the world closed reach the disk before the process (and its libraries) end.
    save::SaveFileByThread::Flush();
    return code;
}
