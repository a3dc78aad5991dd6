// The one-argument twin of the main-thread queue.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "core/ThreadHelp.h"
#include "engine/scene/World.h"

namespace {

using core::ThreadHelp;

TEST(ThreadHelp, RunsEachActionWithItsArgumentOnTheMainThread) {
    LogCapture log;
    engine::World world;
    ThreadHelp* helper = ThreadHelp::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->gameObject().name(), "ThreadHelp");
    std::vector<int> got;
    // The cast throws unless the argument is stored as exactly an int.
    auto record = [&](const std::any& p) { got.push_back(std::any_cast<int>(p)); };
    std::thread worker([&] {
        ThreadHelp::QueueOnMainThread(record, 1);
        // Sits between two good actions to show that an exception is logged and does not stop the
        // next one.
        ThreadHelp::QueueOnMainThread([](const std::any&) { throw std::runtime_error("bad param"); }, 0);
        ThreadHelp::QueueOnMainThread(record, 2);
    });
    // Joining first guarantees that all three actions are queued before the world steps.
    worker.join();
    // Due after 1 s: the first step of 0.5 s leaves it waiting, the second reaches exactly 1.0 and
    // runs it.
    ThreadHelp::QueueOnMainThread(record, 30, 1.0f);
    world.Step(0.5);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.ErrorsWith("ThreadHelp: bad param"), 1);
    world.Step(0.5);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 30}));

    // Disabled, it forgets itself; the next use makes a new one.
    helper->gameObject().SetActive(false);
    ThreadHelp* next = ThreadHelp::Instance();
    EXPECT_NE(next, helper);
    EXPECT_NE(next, nullptr);
}

}  // namespace
