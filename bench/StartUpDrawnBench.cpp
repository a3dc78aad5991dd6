// The start-up as the player sees it, every frame drawn: an offscreen window and OpenGL context, the
// system fonts, the "Loading" scene with its bar, and the frames stepped uncapped until the first frame
// of the chapter-1 campus is drawn, on an empty data folder (a new school). "startup_s" is that time, from
// before the fonts load to the end of the chapter's first drawn frame; "frames" the frames drawn on the way.
// Target: under 0.5 s. Needs a GL driver behind SDL_VIDEODRIVER=offscreen (Mesa's llvmpipe does).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "BenchGame.h"
#include "engine/app/App.h"
#include "engine/app/FramesDrawn.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

static void BM_StartUpDrawnToChapter(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    using clock = std::chrono::steady_clock;
    double total = 0;
    long long frames = 0;
    bool reached = true;
    for (auto _ : state) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("qm_bench_drawn_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::log::SetConsole(false);
        engine::SetFramesDrawn(true);
        const auto start = clock::now();
        engine::AppOptions options;
        options.fixedStep = true;  // no frame cap, and the window keeps the configured size
        engine::App app(options);
        app.SetTargetFrameRate(45);
        auto world = bench::StartGameServices(dir, {720, 1280}, 0, &app);
        engine::LoadSystemFonts();
        engine::Renderer::Get().Attach(app);
        double seconds = 0;
        // After the renderer's listener: the frame that made the chapter active has been drawn.
        app.OnFrame([&](const engine::FrameInfo& frame) {
            if (world->scenes().ActiveSceneName() == "Capter_1") {
                seconds = std::chrono::duration<double>(clock::now() - start).count();
                frames = frame.frame;
                app.Quit();
            } else if (frame.time > 60) {
                app.Quit(1);
            }
        });
        reached = world->scenes().LoadScene("Loading") && app.Run() == 0 && reached;
        engine::Renderer::Get().Detach();
        save::SaveFileByThread::Flush();
        world.reset();
        core::GlobeFunction::AnyInputDown = nullptr;
        engine::SetScreenSizeOverride({0, 0});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        total += seconds;
    }
    if (!reached) state.SkipWithError("the start-up never drew Capter_1");
    state.counters["startup_s"] = total / double(state.iterations());
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_StartUpDrawnToChapter)->Unit(benchmark::kMillisecond)->Iterations(3);
