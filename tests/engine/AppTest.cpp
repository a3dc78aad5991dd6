// The headless frame loop: fixed steps, time scale, run-for and listener order.
#include <gtest/gtest.h>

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
