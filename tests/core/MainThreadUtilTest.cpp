// The main-thread queue: work from other threads, delays in scaled game time, a throwing action.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "core/MainThreadUtil.h"
#include "engine/scene/World.h"
#include "engine/time/ThreadPool.h"

namespace {

using core::MainThreadUtil;

// Feeds actions to the queue from the test's thread and from workers, then steps the world by hand
// to see when and in what order they run. Nothing queued runs before a step, and delays are
// measured on the world's scaled clock. Signing in before each test gives the queue a place in the
// fixture's world. The last test needs no world, since RunAsync hands its jobs to the shared
// thread pool.
class MainThreadQueue : public ::testing::Test {
protected:
    void SetUp() override { MainThreadUtil::Instance()->Sign(); }
    // Steps until scaled game time reaches `time`.
    void RunTo(double time, double step = 0.5) {
        while (world.time() + 1e-9 < time) world.Step(step);
    }
    engine::World world;
    std::vector<std::string> ran;
};

// The action queued here before the worker starts must run first, and the throwing one must cost
// neither the action after it nor the frame.
TEST_F(MainThreadQueue, WorkFromAWorkerRunsNextFrameOnTheMainThreadInOrderDespiteAThrow) {
    LogCapture log;
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    MainThreadUtil::QueueOnMainThread([&] { ran.push_back("before"); });
    std::thread worker([&] {
        MainThreadUtil::QueueOnMainThread([&] {
            ran.push_back("a");
            threads.push_back(std::this_thread::get_id());
        });
        MainThreadUtil::QueueOnMainThread([&]() {
            ran.push_back("throws");
            throw std::runtime_error("advert answer broke");
        });
        MainThreadUtil::QueueOnMainThread([&] {
            ran.push_back("c");
            threads.push_back(std::this_thread::get_id());
        });
    });
    // Joining first makes the order certain and lets the next check show that queueing alone runs
    // nothing.
    worker.join();
    EXPECT_TRUE(ran.empty());
    world.Step(0.02);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "a", "throws", "c"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{mainId, mainId}));
    EXPECT_EQ(log.ErrorsWith("MainThreadUtil: advert answer broke"), 1);
    world.Step(0.02);
    world.Step(0.02);
    EXPECT_EQ(ran.size(), 4u);  // nothing runs twice
}

TEST_F(MainThreadQueue, ManyProducersEveryActionRunsExactlyOnce) {
    std::atomic<int> total{0};
    std::vector<int> counts(4000, 0);
    std::atomic<bool> done{false};
    std::vector<std::thread> producers;
    for (int p = 0; p < 4; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < 1000; ++i) {
                const int k = p * 1000 + i;
                // k is captured by value because the loop variable is gone when the action runs.
                // Producer 2 at i = 5 owns slot 2005, so a lost or repeated action shows up in its
                // own counter. The plain ints need no lock, as the queue runs the actions on the
                // stepping thread.
                MainThreadUtil::QueueOnMainThread([&, k] {
                    ++counts[k];
                    ++total;
                });
            }
        });
    // Joins on a thread of its own so that this one can keep stepping while the producers are
    // still pushing.
    std::thread joiner([&] {
        for (auto& t : producers) t.join();
        done = true;
    });
    while (!done) world.Step(0.001);
    joiner.join();
    // The last step of the loop may have started before the final pushes; this one drains what is
    // left.
    world.Step(0.001);
    EXPECT_EQ(total.load(), 4000);
    for (int c : counts) ASSERT_EQ(c, 1);
}

TEST_F(MainThreadQueue, DelayedActionWaitsForScaledGameTime) {
    RunTo(10.0);
    MainThreadUtil::QueueOnMainThread([&] { ran.push_back("due at 12"); }, 2);
    RunTo(11.5);
    EXPECT_TRUE(ran.empty());
    world.Step(0.5);
    // Half-second steps are exact in binary, so the clock can be compared with == here.
    EXPECT_EQ(world.time(), 12.0);
    EXPECT_EQ(ran.size(), 1u);

    // Slowed to 0.01, a two-second delay takes about 200 real seconds.
    world.SetTimeScale(0.01);
    MainThreadUtil::QueueOnMainThread([&] { ran.push_back("slow"); }, 2);
    int realSeconds = 0;
    // The bound keeps a delay that never falls due from hanging the test.
    while (ran.size() < 2 && realSeconds < 1000) {
        world.Step(1.0);
        ++realSeconds;
    }
    EXPECT_GE(realSeconds, 199);
    EXPECT_LE(realSeconds, 201);
}

// The delayed action is queued first and falls due in this very step, yet it runs second. Work
// queued by a running action is left for the next step, so an action that queues itself again
// cannot trap a frame.
TEST_F(MainThreadQueue, ImmediateActionsRunBeforeDueDelayedOnesAndNewWorkWaitsAFrame) {
    MainThreadUtil::QueueOnMainThread([&] { ran.push_back("delayed"); }, 0.5f);
    MainThreadUtil::QueueOnMainThread([&] {
        ran.push_back("immediate");
        MainThreadUtil::QueueOnMainThread([&] { ran.push_back("queued while running"); });
    });
    world.Step(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"immediate", "delayed"}));
    world.Step(0.5);
    EXPECT_EQ(ran.back(), "queued while running");
}

TEST_F(MainThreadQueue, ADestroyedQueueLosesItsWorkAndANewOneStartsEmpty) {
    MainThreadUtil* first = MainThreadUtil::Instance();
    MainThreadUtil::QueueOnMainThread([&] { ran.push_back("lost"); });
    engine::DestroyImmediate(&first->gameObject());
    // No new sign-in is needed: queueing after the destruction brings up a fresh queue by itself.
    MainThreadUtil::QueueOnMainThread([&] { ran.push_back("new"); });
    EXPECT_NE(MainThreadUtil::Instance(), nullptr);
    world.Step(0.02);
    EXPECT_EQ(ran, std::vector<std::string>{"new"});
}

TEST(RunAsync, RunsOffTheMainThreadAndLogsAThrow) {
    LogCapture log;
    std::atomic<int> ran{0};
    std::atomic<bool> offMain{true};
    const auto mainId = std::this_thread::get_id();
    for (int i = 0; i < 20; ++i)
        MainThreadUtil::RunAsync([&] {
            if (std::this_thread::get_id() == mainId) offMain = false;
            ++ran;
        });
    MainThreadUtil::RunAsync([] { throw std::runtime_error("job failed"); });
    // The jobs refer to locals of this test, so they must all have ended before the results are
    // read and the locals go away.
    engine::ThreadPool::Shared().WaitIdle();
    EXPECT_EQ(ran.load(), 20);
    EXPECT_TRUE(offMain.load());
    // The job that threw must be counted out as well.
    EXPECT_EQ(MainThreadUtil::RunningJobs(), 0);
    EXPECT_EQ(log.ErrorsWith("MainThreadUtil: job failed"), 1);
}

}  // namespace
