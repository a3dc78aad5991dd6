// Components resting from the update pass: suspended until resumed, or skipping a counted run of frames.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

constexpr double kStep = 1.0 / 45;

// Counts its Updates, running a hook in each.
class Counter : public Component {
public:
    int updates = 0;
    std::function<void(Counter&)> onUpdate;

protected:
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
};

// Three objects in update order: the middle one rests, the others act on it before and after its turn.
struct Trio {
    Counter* early;
    Counter* resting;
    Counter* late;
};

Trio MakeTrio() {
    Trio t;
    t.early = GameObject::Create("early")->AddComponent<Counter>();
    t.resting = GameObject::Create("resting")->AddComponent<Counter>();
    t.late = GameObject::Create("late")->AddComponent<Counter>();
    return t;
}

TEST(UpdateRest, ASuspendedComponentWaitsForResumeAndAResumeBeforeItsTurnRunsItThatFrame) {
    engine::log::SetConsole(false);
    World world;
    Trio t = MakeTrio();
    world.Step(kStep);
    ASSERT_EQ(t.resting->updates, 1);
    t.resting->SuspendUpdates();
    for (int i = 0; i < 5; ++i) world.Step(kStep);
    EXPECT_EQ(t.resting->updates, 1);
    // Disabled and enabled again it stays suspended; the others go on.
    t.resting->SetEnabled(false);
    t.resting->SetEnabled(true);
    world.Step(kStep);
    EXPECT_EQ(t.resting->updates, 1);
    EXPECT_EQ(t.late->updates, 7);

    t.early->onUpdate = [&](Counter&) { t.resting->ResumeUpdates(); };
    world.Step(kStep);
    EXPECT_EQ(t.resting->updates, 2);

    // Resumed after its turn: the pass is past it, the next frame runs it.
    t.early->onUpdate = nullptr;
    t.resting->SuspendUpdates();
    t.late->onUpdate = [&](Counter&) { t.resting->ResumeUpdates(); };
    world.Step(kStep);
    EXPECT_EQ(t.resting->updates, 2);
    t.late->onUpdate = nullptr;
    world.Step(kStep);
    EXPECT_EQ(t.resting->updates, 3);
}

TEST(UpdateRest, SkippedUpdatesCountTheTurnsLeftOutAsSeenBeforeAndAfterTheTurn) {
    engine::log::SetConsole(false);
    World world;
    Trio t = MakeTrio();
    std::vector<int> seenEarly, seenLate;
    t.early->onUpdate = [&](Counter&) { seenEarly.push_back(t.resting->SkippedUpdates()); };
    t.late->onUpdate = [&](Counter&) { seenLate.push_back(t.resting->SkippedUpdates()); };
    t.resting->onUpdate = [](Counter& c) {
        if (c.updates == 1) c.SkipUpdates(3);
    };
    for (int i = 0; i < 6; ++i) world.Step(kStep);
    // Its Update runs on frames 1, 5 and 6; frames 2 to 4 are left out.
    EXPECT_EQ(t.resting->updates, 3);
    EXPECT_EQ(seenEarly, (std::vector<int>{0, 0, 1, 2, 3, 3}));
    EXPECT_EQ(seenLate, (std::vector<int>{0, 1, 2, 3, 3, 3}));
}

TEST(UpdateRest, ASkipEndsWhenTheComponentStopsOrTheFrameStepChanges) {
    engine::log::SetConsole(false);
    World world;
    Trio t = MakeTrio();
    world.Step(kStep);
    t.resting->SkipUpdates(10);  // between frames: from the next one on
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(t.resting->SkippedUpdates(), 2);
    // Stopped, it keeps the count of what it missed and runs again as soon as it is enabled.
    t.resting->SetEnabled(false);
    world.Step(kStep);
    EXPECT_EQ(t.resting->SkippedUpdates(), 2);
    EXPECT_FALSE(t.resting->updatesSkipping());
    t.resting->SetEnabled(true);
    world.Step(kStep);
    EXPECT_EQ(t.resting->updates, 2);

    // Frames of another step call it again, its own turn not counted as skipped.
    t.resting->SkipUpdates(10);
    world.Step(kStep);
    EXPECT_EQ(t.resting->updates, 2);
    int seen = -1;
    t.resting->onUpdate = [&](Counter& c) { seen = c.SkippedUpdates(); };
    world.Step(kStep * 2);
    EXPECT_EQ(t.resting->updates, 3);
    EXPECT_EQ(seen, 1);
}

}  // namespace

// Counts both of its passes, running a hook in each LateUpdate.
class LateCounter : public Counter {
public:
    int lateUpdates = 0;
    std::function<void(LateCounter&)> onLateUpdate;

protected:
    void LateUpdate() override {
        ++lateUpdates;
        if (onLateUpdate) onLateUpdate(*this);
    }
};

TEST(UpdateRest, ASuspendedLateUpdateWaitsForResumeWhileItsUpdateGoesOn) {
    engine::log::SetConsole(false);
    World world;
    auto* early = GameObject::Create("early")->AddComponent<LateCounter>();
    auto* resting = GameObject::Create("resting")->AddComponent<LateCounter>();
    auto* late = GameObject::Create("late")->AddComponent<LateCounter>();
    world.Step(kStep);
    ASSERT_EQ(resting->lateUpdates, 1);

    // Suspended from its own LateUpdate: the late pass leaves it out, the update pass does not.
    resting->onLateUpdate = [](LateCounter& self) { self.SuspendLateUpdates(); };
    world.Step(kStep);
    resting->onLateUpdate = nullptr;
    for (int i = 0; i < 3; ++i) world.Step(kStep);
    EXPECT_EQ(resting->lateUpdates, 2);
    EXPECT_EQ(resting->updates, 5);
    EXPECT_TRUE(resting->lateUpdatesSuspended());

    // The suspension survives a disable and enable.
    resting->SetEnabled(false);
    resting->SetEnabled(true);
    world.Step(kStep);
    EXPECT_EQ(resting->lateUpdates, 2);

    // Resumed in the late pass before its turn: it runs in that pass. After its turn: the next frame.
    early->onLateUpdate = [&](LateCounter&) { resting->ResumeLateUpdates(); };
    world.Step(kStep);
    EXPECT_EQ(resting->lateUpdates, 3);
    early->onLateUpdate = nullptr;
    resting->SuspendLateUpdates();
    late->onLateUpdate = [&](LateCounter&) { resting->ResumeLateUpdates(); };
    world.Step(kStep);
    EXPECT_EQ(resting->lateUpdates, 3);
    late->onLateUpdate = nullptr;
    world.Step(kStep);
    EXPECT_EQ(resting->lateUpdates, 4);

    // Resumed from an Update (before the late pass): the same frame's late pass runs it.
    resting->SuspendLateUpdates();
    world.Step(kStep);
    early->onUpdate = [&](Counter&) { resting->ResumeLateUpdates(); };
    world.Step(kStep);
    EXPECT_EQ(resting->lateUpdates, 5);
    // The others' late turns went on through all eleven frames.
    EXPECT_EQ(late->lateUpdates, 11);
    EXPECT_EQ(early->lateUpdates, 11);
}

TEST(UpdateRest, AComponentAddedSuspendedJoinsTheLatePassSuspended) {
    engine::log::SetConsole(false);
    World world;
    GameObject* object = GameObject::Create("object");
    auto* c = object->AddComponent<LateCounter>();
    c->SuspendLateUpdates();
    // Switched off and on, its entry is made again from the component's own state.
    object->SetActive(false);
    world.Step(kStep);
    object->SetActive(true);
    world.Step(kStep);
    EXPECT_EQ(c->lateUpdates, 0);
    EXPECT_EQ(c->updates, 1);
    c->ResumeLateUpdates();
    world.Step(kStep);
    EXPECT_EQ(c->lateUpdates, 1);
}
