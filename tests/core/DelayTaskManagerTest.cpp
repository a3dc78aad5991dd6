// Delayed actions in scaled game time, and how they end with the manager's object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DelayTaskManager.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

using core::DelayTaskManager;

// Gives each test a world with two scenes made in code, one holding a DelayTaskManager and one
// empty, and a list in which the delayed actions record that they ran. Tests load a scene, queue
// actions through DelayTaskManager::Instance() and step the world, so time moves only when they
// say so.
class DelayedActions : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetConsole(false);
        // Returning false tells the scene manager that the name is unknown; "Plain" succeeds
        // without adding anything.
        world.scenes().SetSource([](const std::string& name, engine::Scene& into) {
            if (name == "WithManager")
                engine::GameObject::Create("delay", into)->AddComponent<DelayTaskManager>();
            return name == "WithManager" || name == "Plain";
        });
    }
    void StepFor(double seconds, double step = 0.1) {
        // Ten steps of 0.1 add up to slightly less than 1.0 in floating point, so the loop's small
        // tolerance prevents an extra step.
        const double end = world.time() + seconds;
        while (world.time() + 1e-9 < end) world.Step(step);
    }
    engine::World world;
    std::vector<std::string> ran;
};

TEST_F(DelayedActions, RunOnceTheScaledDelayHasPassed) {
    ASSERT_TRUE(world.scenes().LoadScene("Plain"));
    DelayTaskManager::Instance()->DelayToDo(1.0f, [&] { ran.push_back("after 1 s"); });
    DelayTaskManager::Instance()->DelayToDo(0.5f, {});  // an empty action is allowed
    StepFor(0.9);
    EXPECT_TRUE(ran.empty());
    // Brings the total to 1.1 seconds, clearly past the delay rather than exactly on it.
    StepFor(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"after 1 s"});

    world.SetTimeScale(0.1);
    DelayTaskManager::Instance()->DelayToDo(1.0f, [&] { ran.push_back("slowed"); });
    for (int i = 0; i < 90; ++i) world.Step(0.1);  // 9 real seconds: 0.9 game seconds
    EXPECT_EQ(ran.size(), 1u);
    // Twenty more steps add 0.2 game seconds, which makes 1.1 and passes the delay.
    for (int i = 0; i < 20; ++i) world.Step(0.1);
    EXPECT_EQ(ran.back(), "slowed");
}

TEST_F(DelayedActions, AManagerFoundInASceneDropsItsActionsWhenTheSceneGoes) {
    ASSERT_TRUE(world.scenes().LoadScene("WithManager"));
    DelayTaskManager* sceneManager = DelayTaskManager::Instance();
    EXPECT_EQ(sceneManager->gameObject().name(), "delay");
    sceneManager->DelayToDo(1.0f, [&] { ran.push_back("lost with its scene"); });
    StepFor(0.5);
    ASSERT_TRUE(world.scenes().LoadScene("Plain"));
    DelayTaskManager* created = DelayTaskManager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created->gameObject().name(), "delay");
    created->DelayToDo(1.0f, [&] { ran.push_back("kept manager"); });
    ASSERT_TRUE(world.scenes().LoadScene("Plain"));  // the created one survives loads
    // The lost action had 0.5 seconds left, so it would have run within this time had it survived.
    StepFor(1.5);
    EXPECT_EQ(ran, std::vector<std::string>{"kept manager"});
}

TEST_F(DelayedActions, AnyRoutineCanRunOnTheManager) {
    ASSERT_TRUE(world.scenes().LoadScene("Plain"));
    auto twoSteps = [](std::vector<std::string>& out) -> engine::Routine {
        out.push_back("start");
        co_await engine::WaitForSeconds(0.3);
        out.push_back("end");
    };
    // The routine runs up to its first co_await inside this call, so "start" is recorded before
    // any step. The list is passed by reference and must outlive the routine.
    engine::RoutineHandle handle = DelayTaskManager::Instance()->StartDelayRoutine(twoSteps(ran));
    EXPECT_TRUE(handle);
    EXPECT_EQ(ran, std::vector<std::string>{"start"});
    StepFor(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"start", "end"}));
}

}  // namespace
