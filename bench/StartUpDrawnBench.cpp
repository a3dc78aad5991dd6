// The start-up as the player sees it, every frame drawn: an offscreen window and OpenGL context, the
// system fonts, the "Loading" scene with its bar, and the frames stepped uncapped until the first frame
// of the chapter-1 campus is drawn, on an empty data folder (a new school). Target: under 0.5 s.
// Needs a GL driver behind SDL_VIDEODRIVER=offscreen (Mesa's llvmpipe does).
// Counters, each the mean over the iterations:
//   startup_s        wall time from before the fonts load to the end of the chapter's first drawn frame
//   game_thread_cpu_s  CPU time of the game's own thread over the same span (the rasteriser's threads
//                    are not in it)
//   first_frame_s    wall time of the first frame: the one-time start-up runs in it; first_draw_s the
//                    part of it spent drawing (the first pictures and glyphs, the driver's shaders)
//   loading_frame_ms median wall time of a loading-bar frame, and loading_draw_ms the part of it spent
//                    drawing (building the lists, the driver, the wait for the rasteriser)
//   chapter_s        wall time from the end of the last loading frame to the chapter's first frame drawn
//   frames           frames drawn on the way
//   loading_draw_calls, loading_ui_vertices  what the last loading frame drew
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "BenchGame.h"
#include "engine/app/App.h"
#include "engine/app/FramesDrawn.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace {

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

static void BM_StartUpDrawnToChapter(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    using clock = std::chrono::steady_clock;
    double total = 0, cpu = 0, firstFrame = 0, firstDraw = 0, loadingFrame = 0, loadingDraw = 0, chapter = 0;
    long long frames = 0;
    int drawCalls = 0, uiVertices = 0;
    bool reached = true;
    for (auto _ : state) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("qm_bench_drawn_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::log::SetConsole(false);
        engine::SetFramesDrawn(true);
        const auto start = clock::now();
        const double cpuStart = ThreadCpuSeconds();
        engine::AppOptions options;
        options.fixedStep = true;  // no frame cap, and the window keeps the configured size
        engine::App app(options);
        app.SetTargetFrameRate(45);
        // First of the frame's listeners: the frame begins.
        clock::time_point frameStart, drawStart, lastLoadingEnd;
        app.OnFrame([&](const engine::FrameInfo&) { frameStart = clock::now(); });
        auto world = bench::StartGameServices(dir, {720, 1280}, 0, &app);
        // After the world's update, before the renderer's listener: the drawing begins.
        app.OnFrame([&](const engine::FrameInfo&) { drawStart = clock::now(); });
        engine::LoadSystemFonts();
        engine::Renderer::Get().Attach(app);
        double seconds = 0;
        std::vector<double> loadingFrames, loadingDraws;
        // After the renderer's listener: the frame that made the chapter active has been drawn.
        app.OnFrame([&](const engine::FrameInfo& frame) {
            const auto now = clock::now();
            if (world->scenes().ActiveSceneName() == "Capter_1") {
                seconds = std::chrono::duration<double>(now - start).count();
                cpu += ThreadCpuSeconds() - cpuStart;
                chapter += std::chrono::duration<double>(now - lastLoadingEnd).count();
                frames = frame.frame;
                app.Quit();
                return;
            }
            if (frame.frame == 1) {
                firstFrame += std::chrono::duration<double>(now - start).count();
                firstDraw += std::chrono::duration<double>(now - drawStart).count();
            } else {
                loadingFrames.push_back(std::chrono::duration<double>(now - frameStart).count());
                loadingDraws.push_back(std::chrono::duration<double>(now - drawStart).count());
                const engine::FrameStats& stats = engine::Renderer::Get().LastStats();
                drawCalls = stats.drawCalls;
                uiVertices = stats.uiVertices;
            }
            lastLoadingEnd = now;
            if (frame.time > 60) app.Quit(1);
        });
        reached = world->scenes().LoadScene("Loading") && app.Run() == 0 && reached;
        loadingFrame += Median(loadingFrames);
        loadingDraw += Median(loadingDraws);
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
    const double n = double(state.iterations());
    state.counters["startup_s"] = total / n;
    state.counters["game_thread_cpu_s"] = cpu / n;
    state.counters["first_frame_s"] = firstFrame / n;
    state.counters["first_draw_s"] = firstDraw / n;
    state.counters["loading_frame_ms"] = loadingFrame / n * 1e3;
    state.counters["loading_draw_ms"] = loadingDraw / n * 1e3;
    state.counters["chapter_s"] = chapter / n;
    state.counters["frames"] = double(frames);
    state.counters["loading_draw_calls"] = drawCalls;
    state.counters["loading_ui_vertices"] = uiVertices;
}
BENCHMARK(BM_StartUpDrawnToChapter)->Unit(benchmark::kMillisecond)->Iterations(3);
