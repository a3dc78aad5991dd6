// Components resting from the update pass: suspended until resumed, or skipping a counted run of frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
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

TEST(UpdateRest, WhatAnUpdateDoesToTheEntriesAheadOfItHoldsInTheSamePass) {
    // The pass looks a few running entries ahead of the one it calls. Whatever an update does to the
    // entries after it, near or far, must hold in that very pass: stopped, suspended or destroyed ones do
    // not run; resumed, re-enabled (also those squeezed out of the list since, which go back into its
    // middle) and skipping ones woken by a new frame step do.
    engine::log::SetConsole(false);
    World world;
    constexpr int kCount = 30;
    std::vector<Counter*> c;
    std::vector<int> ran;
    for (int i = 0; i < kCount; ++i) {
        c.push_back(GameObject::Create("c" + std::to_string(i))->AddComponent<Counter>());
        c.back()->onUpdate = [i, &ran](Counter&) { ran.push_back(i); };
    }
    world.Step(kStep);
    // Eight stopped for a frame are a quarter of the list: it is squeezed, and they go back in later.
    for (int i = 10; i < 18; ++i) c[size_t(i)]->SetEnabled(false);
    c[2]->SuspendUpdates();
    c[25]->SuspendUpdates();
    c[6]->SkipUpdates(50);
    c[27]->SkipUpdates(50);
    ran.clear();
    world.Step(kStep);
    for (int i : {2, 6, 10, 17, 25, 27}) EXPECT_EQ(std::count(ran.begin(), ran.end(), i), 0) << i;

    c[0]->onUpdate = [&](Counter&) {
        ran.push_back(0);
        for (int i = 10; i < 18; ++i) c[size_t(i)]->SetEnabled(true);
        c[2]->ResumeUpdates();
        c[25]->ResumeUpdates();
        c[3]->SuspendUpdates();
        c[26]->SuspendUpdates();
        c[4]->SetEnabled(false);
        c[28]->SetEnabled(false);
        engine::Destroy(&c[5]->gameObject());
        engine::Destroy(&c[29]->gameObject());
    };
    ran.clear();
    world.Step(kStep * 2);  // a new step: the skipping ones run again
    std::vector<int> expected;
    for (int i = 0; i < kCount; ++i)
        if (i != 3 && i != 4 && i != 5 && i != 26 && i != 28 && i != 29) expected.push_back(i);
    EXPECT_EQ(ran, expected);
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
