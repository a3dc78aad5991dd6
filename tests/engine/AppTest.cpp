// The headless frame loop: fixed steps, time scale, run-for and listener order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/App.h"
#include "engine/log/Log.h"

TEST(App, HeadlessRunsForScaledGameTimeInFixedSteps) {
    engine::AppOptions options;
    options.headless = true;
    options.runFor = 10.0;
    options.timeScale = 2.0;
    engine::App app(options);
    app.SetTargetFrameRate(45);
    std::vector<int> order;
    app.OnFrame([&](const engine::FrameInfo& f) {
        EXPECT_DOUBLE_EQ(f.unscaledDelta, 1.0 / 45);
        EXPECT_DOUBLE_EQ(f.delta, 2.0 / 45);
        if (f.frame == 1) order.push_back(1);
    });
    app.OnFrame([&](const engine::FrameInfo& f) {
        if (f.frame == 1) order.push_back(2);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_GE(app.Frame().time, 10.0);
    EXPECT_LT(app.Frame().time, 10.0 + 2.0 / 45 + 1e-9);
}

TEST(App, QuitFromAListenerEndsTheRunWithItsCode) {
    engine::AppOptions options;
    options.headless = true;
    engine::App app(options);
    app.OnFrame([&](const engine::FrameInfo& f) {
        if (f.frame == 3) app.Quit(7);
    });
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(app.Frame().frame, 3);
}

// However a run ends, the listeners see a last loss of focus and then the quit, so the game saves on the way
// out as it does when sent to the background.
TEST(App, EveryEndOfARunIsAFocusLossThenTheQuit) {
    engine::App::CatchQuitSignals();
    for (const char* end : {"run-for", "Quit()", "SIGTERM", "SIGINT"}) {
        engine::AppOptions options;
        options.headless = true;
        if (end == std::string("run-for")) options.runFor = 1.0;
        engine::App app(options);
        std::vector<engine::AppEvent> events;
        app.OnEvent([&](engine::AppEvent e) { events.push_back(e); });
        app.OnFrame([&](const engine::FrameInfo& f) {
            if (f.frame != 3) return;
            if (end == std::string("Quit()")) app.Quit(0);
            if (end == std::string("SIGTERM")) std::raise(SIGTERM);
            if (end == std::string("SIGINT")) std::raise(SIGINT);
        });
        EXPECT_EQ(app.Run(), 0) << end;
        EXPECT_EQ(events,
                  (std::vector<engine::AppEvent>{engine::AppEvent::FocusLost, engine::AppEvent::Quit}))
            << end;
        if (end != std::string("run-for")) {
            EXPECT_EQ(app.Frame().frame, 3) << end;
        }
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

TEST(Log, HooksSeeEveryLineWithItsLevel) {
    engine::log::SetConsole(false);
    std::vector<std::pair<engine::log::Level, std::string>> seen;
    int id = engine::log::AddHook([&](engine::log::Level l, std::string_view t) { seen.emplace_back(l, t); });
    engine::log::Info("a {}", 1);
    engine::log::Error("除数为0");
    engine::log::RemoveHook(id);
    engine::log::Info("not seen");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, "a 1");
    EXPECT_EQ(seen[1].first, engine::log::Level::Error);
    EXPECT_EQ(seen[1].second, "除数为0");
}

// The save writer logs from its own thread while the game logs from the main one: a hook that keeps lines
// in a plain list must never see two calls at once, nor be called after it was removed.
TEST(Log, HooksRunOneAtATimeAndRemovingWaitsForARunningHook) {
    engine::log::SetConsole(false);
    std::vector<std::string> seen;
    int id = engine::log::AddHook([&](engine::log::Level, std::string_view t) { seen.emplace_back(t); });
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([w] {
            for (int i = 0; i < 2000; ++i) engine::log::Info("writer {} line {}", w, i);
        });
    for (std::thread& t : writers) t.join();
    engine::log::RemoveHook(id);
    EXPECT_EQ(seen.size(), 8000u);

    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    id = engine::log::AddHook([&](engine::log::Level, std::string_view) {
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    std::thread writer([] { engine::log::Info("slow"); });
    while (!started) std::this_thread::yield();
    engine::log::RemoveHook(id);
    EXPECT_TRUE(finished) << "RemoveHook returned while its hook was still running";
    writer.join();
}
