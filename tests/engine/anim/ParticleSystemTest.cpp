// Particle emitters: bursts and rate, lifetimes, gravity, stop and clear with children, prefab fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/FramesDrawn.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override { world = std::make_unique<World>(); }
    void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) world->Step(step);
    }
    ParticleSystem* Make(GameObject* o) {
        auto* p = o->AddComponent<ParticleSystem>();
        p->randomSeed = 7;
        return p;
    }
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(ParticleTest, BurstAndRateMakeParticlesThatDieAfterTheirLifetime) {
    GameObject* o = GameObject::Create("Sparks");
    auto* p = Make(o);
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 1;
    p->emissionRate = 20;
    p->bursts = {{0, 30}};
    p->startLifetime = 0.5f;
    p->Play();
    world->Step(0.1);
    EXPECT_EQ(p->particleCount(), 32);  // the burst and 0.1 s of the rate
    Run(0.9);
    EXPECT_FALSE(p->isEmitting());  // one cycle, no loop
    EXPECT_LE(p->particleCount(), 11);
    Run(0.6);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, GravityPullsDownAndScaleGrowsTheSpread) {
    GameObject* o = GameObject::Create("Fountain");
    auto* p = Make(o);
    p->playOnAwake = false;
    p->startSpeed = 0;
    p->gravityModifier = 1;
    p->startLifetime = 5;
    p->Emit(1);
    Run(1, 0.01);
    ASSERT_EQ(p->particleCount(), 1);
    EXPECT_NEAR(p->particles()[0].position.y, -0.5f * 9.81f, 0.1f);
    EXPECT_NEAR(p->particles()[0].color.a, 0.8f, 0.01f);  // fading towards the end colour

    p->Clear();
    p->gravityModifier = 0;
    p->startSpeed = 1;
    p->scale = 3;
    p->Emit(1);
    Run(1, 0.01);
    EXPECT_NEAR(glm::length(p->particles()[0].position), 3, 0.05f);
}

TEST_F(ParticleTest, PlayStopAndClearReachTheChildren) {
    GameObject* root = GameObject::Create("UpgradeSys");
    auto* a = Make(root);
    GameObject* child = GameObject::Create("Glow", &root->transform());
    auto* b = Make(child);
    a->playOnAwake = b->playOnAwake = false;
    a->Stop();
    a->Play();
    EXPECT_TRUE(b->isPlaying());
    Run(0.5);
    EXPECT_GT(b->particleCount(), 0);
    a->Stop();
    EXPECT_FALSE(b->isEmitting());
    EXPECT_GT(b->particleCount(), 0);  // stopped, the live ones finish
    a->Clear();
    EXPECT_EQ(b->particleCount(), 0);
    a->Play();
    a->Stop(false);
    EXPECT_TRUE(b->isEmitting());
    // Simulating a stopped system plays it ahead, children included.
    a->Stop(true, true);
    a->Simulate(0.5f);
    EXPECT_TRUE(a->isEmitting());
    EXPECT_GT(a->particleCount(), 0);
    EXPECT_GT(b->particleCount(), 0);
}

TEST_F(ParticleTest, PrefabFieldsReachTheComponents) {
    RegisterAnimComponents();
    Value fields = Value::MakeObject({{"emissionRate", 0},
                                      {"startSize", Value::MakeArray({0.1, 0.2})},
                                      {"startColor", "#ffd84a"},
                                      {"playOnAwake", false},
                                      {"loop", false}});
    fields.Set("bursts", Value::MakeArray({Value::MakeObject({{"time", 0}, {"count", 5}})}));
    GameObject* o = GameObject::Create("Effect");
    auto* p = static_cast<ParticleSystem*>(ComponentRegistry::Create("ParticleSystem", *o, fields));
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    world->Step(0.05);
    ASSERT_EQ(p->particleCount(), 5);
    for (const auto& q : p->particles()) {
        EXPECT_GE(q.size, 0.1f);
        EXPECT_LE(q.size, 0.2f);
    }
    for (const char* name :
         {"Animation", "Animator", "SkeletonAnimation", "SkeletonGraphic", "UIParticle", "AudioSource"})
        EXPECT_TRUE(ComponentRegistry::IsRegistered(name)) << name;
    // A copy carries the settings but no particles.
    GameObject* copy = Instantiate(*o);
    auto* q = copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(q->particleCount(), 0);
    EXPECT_EQ(q->bursts.size(), 1u);
}

namespace {

// Every particle of the systems, to the bit, with each system's time and play state.
// A seeded particle system on a new object that stays inactive until the test wakes it: Awake seeds
// the sequence, so the seed must be in first.
ParticleSystem* AsleepWithSeed(const char* name, unsigned seed, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetActive(false);
    auto* system = o->AddComponent<ParticleSystem>();
    system->randomSeed = seed;
    return system;
}

std::string Bits(const std::vector<ParticleSystem*>& systems) {
    std::string out;
    auto put = [&](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        out += std::to_string(u) + ' ';
    };
    for (ParticleSystem* s : systems) {
        out += std::to_string(s->particleCount()) + (s->isPlaying() ? "p " : "- ");
        put(s->time());
        for (const auto& p : s->particles()) {
            for (int i = 0; i < 3; ++i) put(p.position[i]), put(p.velocity[i]);
            put(p.age), put(p.color.a);
        }
        out += '\n';
    }
    return out;
}

// A looping fountain with gravity on a turning emitter, a looping world-space trail on an emitter that
// moves for a while, a looping spray held to a few live particles at once and a one-shot burst,
// through reads, a stop and play, a switch off and on, a new scale and a new time scale.
std::string ParticleScript(bool drawn) {
    SetFramesDrawn(drawn);
    std::string trace;
    {
        World world;
        auto* fountain = AsleepWithSeed("Fountain", 11);
        GameObject* o = &fountain->gameObject();
        fountain->gravityModifier = 1;
        fountain->duration = 0.7f;
        fountain->bursts = {{0.2f, 5}};
        fountain->startLifetime = {0.3f, 1.1f};
        auto* trail = AsleepWithSeed("Trail", 12);
        GameObject* t = &trail->gameObject();
        trail->simulationSpace = ParticleSystem::Space::World;
        auto* capped = AsleepWithSeed("Capped", 14);
        GameObject* c = &capped->gameObject();
        capped->emissionRate = 40;
        capped->maxParticles = 7;
        capped->duration = 1.3f;
        capped->startLifetime = {0.05f, 0.9f};
        capped->gravityModifier = 0.5f;
        auto* burst = AsleepWithSeed("Burst", 13);
        GameObject* b = &burst->gameObject();
        burst->loop = false;
        burst->duration = 0.5f;
        burst->bursts = {{0, 20}};
        const std::vector<ParticleSystem*> all{fountain, trail, capped, burst};
        // Awake seeds the sequence: the objects wake once the seeds are in.
        for (GameObject* x : {o, t, c, b}) x->SetActive(true);
        for (int frame = 0; frame < 400; ++frame) {
            if (frame == 40) o->transform().SetRotation(glm::angleAxis(0.7f, glm::vec3(0, 0, 1)));
            if (frame == 60 || frame == 135 || frame == 250) trace += Bits(all);
            if (frame == 90) fountain->Stop();
            if (frame == 120) fountain->Play();
            if (frame == 150) o->SetActive(false);
            if (frame == 170) o->SetActive(true);
            if (frame == 200) fountain->scale = 2;  // read just before: nothing held
            if (frame == 280) world.SetTimeScale(0.5);
            if (frame >= 100 && frame < 130) t->transform().SetPosition(glm::vec3(frame * 0.01f, 0, 0));
            world.Step(1.0 / 45);
            if (frame == 199) trace += Bits(all);
        }
        trace += Bits(all);
    }
    SetFramesDrawn(true);
    return trace;
}

}  // namespace

// Undrawn, the looping systems hold their steps back until read; what a read finds is the frame-by-frame
// run's, to the bit.
TEST(UndrawnParticles, HeldStepsMatchAFrameByFrameRun) {
    const std::string drawn = ParticleScript(true), undrawn = ParticleScript(false);
    EXPECT_EQ(drawn, undrawn);
    EXPECT_GT(drawn.size(), 1000u);
}

namespace {

enum class End { StopClearing, Clear, Disable };

// A looping spray (capped or not) whose held steps end in a stop that clears, a clear or a switch off,
// then plays on: what it draws next and its clock show whether the held steps took the sequence as a
// frame-by-frame run does.
std::string EndedScript(bool drawn, End end, int cap) {
    SetFramesDrawn(drawn);
    std::string trace;
    {
        World world;
        auto* spray = AsleepWithSeed("Spray", 21);
        GameObject* o = &spray->gameObject();
        spray->emissionRate = 30;
        spray->bursts = {{0.1f, 4}};
        spray->duration = 0.8f;
        spray->startLifetime = {0.1f, 0.6f};
        spray->maxParticles = cap;
        o->SetActive(true);
        for (int frame = 0; frame < 200; ++frame) {
            if (frame == 70) {
                if (end == End::StopClearing) spray->Stop(true, true);
                if (end == End::Clear) spray->Clear();
                if (end == End::Disable) o->SetActive(false);
                trace += Bits({spray});
            }
            if (frame == 75) {
                if (end == End::Disable) o->SetActive(true);
                spray->Play();
            }
            world.Step(1.0 / 45);
            if (frame == 120) trace += Bits({spray});
        }
        trace += Bits({spray});
    }
    SetFramesDrawn(true);
    return trace;
}

}  // namespace

// Held steps that end cleared make no particles, only their draws and clock: a cap that binds changes
// which draws there are.
TEST(UndrawnParticles, HeldStepsEndedClearedMatchAFrameByFrameRun) {
    for (End end : {End::StopClearing, End::Clear, End::Disable})
        for (int cap : {1000, 5}) {
            const std::string drawn = EndedScript(true, end, cap), undrawn = EndedScript(false, end, cap);
            EXPECT_EQ(drawn, undrawn) << "end " << int(end) << ", cap " << cap;
            EXPECT_GT(drawn.size(), 100u);
        }
}

namespace {

// Looping systems stopped while undrawn (one turning mid-way, so that its local gravity changes, one in
// world space), a one-shot burst and a longer cycle that does not loop, read mid-way, live out their
// particles, beside a world-space spray whose parent moves: each frame's play state and the particles at a
// few reads must be a frame-by-frame run's, and so must what they make when played again.
std::string TailScript(bool drawn) {
    SetFramesDrawn(drawn);
    std::string trace;
    {
        World world;
        auto* fountain = AsleepWithSeed("Fountain", 31);
        GameObject* o = &fountain->gameObject();
        fountain->gravityModifier = 1;
        fountain->emissionRate = 25;
        fountain->startLifetime = {0.2f, 1.4f};
        auto* trail = AsleepWithSeed("Trail", 32);
        GameObject* t = &trail->gameObject();
        trail->simulationSpace = ParticleSystem::Space::World;
        trail->startLifetime = {0.5f, 0.9f};
        auto* burst = AsleepWithSeed("Burst", 33);
        GameObject* b = &burst->gameObject();
        burst->loop = false;
        burst->duration = 0.3f;
        burst->emissionRate = 30;
        burst->bursts = {{0, 12}};
        auto* wave = AsleepWithSeed("Wave", 34);
        GameObject* w = &wave->gameObject();
        wave->loop = false;
        wave->duration = 2;
        wave->emissionRate = 20;
        wave->bursts = {{0, 6}, {1, 9}};
        wave->startLifetime = {0.3f, 1.2f};
        // A world-space spray below a parent that moves now and then: its spawns follow the parent.
        GameObject* cart = GameObject::Create("Cart");
        auto* spray = AsleepWithSeed("Nozzle", 35, &cart->transform());
        GameObject* n = &spray->gameObject();
        spray->simulationSpace = ParticleSystem::Space::World;
        const std::vector<ParticleSystem*> all{fountain, trail, burst, wave, spray};
        for (GameObject* x : {o, t, b, w, n}) x->SetActive(true);
        for (int frame = 0; frame < 480; ++frame) {
            if (frame == 30) fountain->Stop(), trail->Stop();
            if (frame == 45) o->transform().SetRotation(glm::angleAxis(0.9f, glm::vec3(1, 0, 0)));
            if (frame == 50) world.SetTimeScale(0.5);
            if (frame == 40 || frame == 58) trace += Bits(all);
            if ((frame >= 10 && frame < 14) || frame == 25 || frame == 70 || frame == 71)
                cart->transform().SetPosition(glm::vec3(0.1f * frame, 0, 0));
            if (frame == 90) cart->transform().SetRotation(glm::angleAxis(0.4f, glm::vec3(0, 1, 0)));
            if (frame == 150) fountain->Play(), trail->Play(), burst->Play(), wave->Play();
            if (frame == 180) fountain->Stop(), trail->Stop(true, true);
            world.Step(1.0 / 45);
            for (ParticleSystem* s : all)
                trace += std::string(s->isPlaying() ? "p" : "-") + (s->IsAlive() ? "a" : "-") +
                         (s->updatesSuspended() ? "s " : "- ");
            trace += '\n';
        }
        trace += Bits(all);
    }
    SetFramesDrawn(true);
    return trace;
}

}  // namespace

// After a stop the held steps run to the step the last particle dies in, and stop the system there.
TEST(UndrawnParticles, HeldStepsAfterAStopMatchAFrameByFrameRun) {
    const std::string drawn = TailScript(true), undrawn = TailScript(false);
    EXPECT_EQ(drawn, undrawn);
    // The runs do reach the end of the particles' lives: stopped and out of the pass.
    EXPECT_NE(drawn.find("--s --s --s --s pa- "), std::string::npos);
}
