// Clip animations: events once per pass, cross-fades, blending of properties and the animator's states.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// Records the events it receives.
class Listener : public Component {
public:
    std::vector<std::string> heard;
};

// The single curve has an empty path, so it moves the object that carries the clip. Height runs
// from y0 at time 0 to y1 at the clip's end, which lets a test read playback time or blend weight
// straight off localPosition.y.
AnimationClipPtr Clip(const std::string& name, WrapMode mode, float y0, float y1, float length = 1) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->wrapMode = mode;
    c->length = length;
    c->AddCurve("", "localPosition.y", {{0, y0}, {length, y1}});
    return c;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        // Event handlers are kept outside the world, so a new world alone does not remove them.
        // Clearing here and in TearDown leaves each test with just the OnStep handler registered
        // below.
        AnimationEvents::Clear();
        AnimationEvents::Register<Listener>("OnStep", [](Listener& l, const AnimationEvent& e) {
            l.heard.push_back(e.functionName + ":" + e.stringParameter);
        });
    }
    void TearDown() override {
        world.reset();
        AnimationEvents::Clear();
    }
    void Run(double seconds, double step = 0.05) {
        // Takes whole steps, so Run(0.12) advances three steps, 0.15 s in all. The small margin
        // keeps a rounded sum that lands just under the target from adding one step too many.
        for (double t = 0; t < seconds - 1e-9; t += step) world->Step(step);
    }
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(AnimationTest, EventsFireOncePerLoopEvenWithLargeSteps) {
    auto clip = Clip("walk", WrapMode::Loop, 0, 1);
    clip->AddEvent({0, "OnStep", "start"});
    clip->AddEvent({0.5f, "OnStep", "mid"});
    GameObject* o = GameObject::Create("Walker");
    auto* listener = o->AddComponent<Listener>();
    auto* anim = o->AddComponent<Animation>();
    anim->AddClip(clip);
    world->Step(0.01);  // Start plays the default clip
    // Together with the first step this comes to 2.99 s, just short of the fourth pass, whose
    // start event at 3 s would otherwise be heard too.
    Run(2.98, 0.02);    // three passes begin: 0, 1, 2; mids at 0.5, 1.5, 2.5
    std::vector<std::string> want = {"OnStep:start", "OnStep:mid",   "OnStep:start",
                                     "OnStep:mid",   "OnStep:start", "OnStep:mid"};
    EXPECT_EQ(listener->heard, want);
    // One step spanning two whole passes fires each event of each pass once.
    listener->heard.clear();
    (*anim)["walk"]->SetTime(0.25f);
    world->Step(0.0);
    // Whatever the jump and the zero-length step fired is dropped, so the count below belongs to
    // the long step alone.
    listener->heard.clear();
    world->Step(2.0);  // (0.25, 2.25]: mid, start, mid, start
    EXPECT_EQ(listener->heard.size(), 4u);
}

TEST_F(AnimationTest, OnceClipStopsAtItsEndWithTheLastPoseAndEvent) {
    auto clip = Clip("pop", WrapMode::Once, 0, 2, 0.5f);
    // The event sits exactly on the clip's length, the moment at which a one-shot clip also stops,
    // so stopping must not swallow it.
    clip->AddEvent({0.5f, "OnStep", "end"});
    GameObject* o = GameObject::Create("Pop");
    auto* listener = o->AddComponent<Listener>();
    auto* anim = o->AddComponent<Animation>();
    // Playback starts at the explicit Play, so 0.25 s of steps is exactly half of the 0.5 s clip
    // and the height is 1 of 2.
    anim->playAutomatically = false;
    anim->AddClip(clip);
    ASSERT_TRUE(anim->Play("pop"));
    Run(0.25);
    EXPECT_NEAR((*anim)["pop"]->normalizedTime(), 0.5f, 1e-4);
    EXPECT_NEAR(o->transform().localPosition().y, 1, 1e-4);
    Run(1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, 2);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"OnStep:end"});
}

TEST_F(AnimationTest, CrossFadeBlendsThenEndsOnTheNewClip) {
    GameObject* o = GameObject::Create("Reporter");
    auto* anim = o->AddComponent<Animation>();
    // Both clips hold a constant height, 0 and 10, so the height during the fade is ten times the
    // new clip's share of the blend.
    anim->AddClip(Clip("idle", WrapMode::Loop, 0, 0));
    anim->AddClip(Clip("s_idle", WrapMode::Loop, 10, 10));
    world->Step(0.01);
    ASSERT_TRUE(anim->IsPlaying("idle"));
    anim->CrossFade("s_idle", 0.4f);
    Run(0.2);
    float mid = o->transform().localPosition().y;
    EXPECT_GT(mid, 2);
    EXPECT_LT(mid, 8);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // That makes 0.5 s since the 0.4 s fade began: the old clip must have stopped and left nothing
    // in the pose.
    Run(0.3);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_TRUE(anim->IsPlaying("s_idle"));
    EXPECT_FLOAT_EQ((*anim)["s_idle"]->weight, 1);
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, 10);
}

TEST_F(AnimationTest, ClipFromDataDrivesWidgetAlphaAndChildRotation) {
    Value json = Value::MakeObject();
    json.Set("name", "fade");
    json.Set("length", 1.0);
    Value curves = Value::MakeArray();
    Value alpha = Value::MakeObject({{"property", "alpha"}});
    // Each key is a time and value pair. Halfway through, alpha is 0.5 and the arm's angle 45.
    alpha.Set("keys", Value::MakeArray({Value::MakeArray({0, 1}), Value::MakeArray({1, 0})}));
    curves.Push(alpha);
    Value spin = Value::MakeObject({{"path", "Arm"}, {"property", "localEulerAngles.z"}});
    spin.Set("keys", Value::MakeArray({Value::MakeArray({0, 0}), Value::MakeArray({1, 90})}));
    curves.Push(spin);
    json.Set("curves", curves);
    std::string error;
    auto clip = AnimationClip::FromJson(json, error);
    ASSERT_TRUE(clip) << error;

    GameObject* o = GameObject::Create("Panel");
    auto* group = o->AddComponent<CanvasGroup>();
    GameObject* arm = GameObject::Create("Arm", &o->transform());
    auto* anim = o->AddComponent<Animation>();
    anim->AddClip(clip);
    // A zero-length step lets the clip start without using up any time, so the run below ends at
    // 0.5 s.
    world->Step(0.0);
    Run(0.5);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3);
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 45, 1e-2);

    Value bad = Value::MakeObject({{"name", "x"}});
    // An unknown property fails the whole clip, and the error has to name it.
    bad.Set("curves", Value::MakeArray({Value::MakeObject({{"property", "nonsense"}})}));
    EXPECT_FALSE(AnimationClip::FromJson(bad, error));
    EXPECT_NE(error.find("nonsense"), std::string::npos);
}

TEST_F(AnimationTest, EventWithoutReceiverIsLoggedOnce) {
    testutil::LogCapture log;
    // At 0.1 s a loop, the event comes round about five times in the run, yet one error is
    // expected.
    auto clip = Clip("noisy", WrapMode::Loop, 0, 1, 0.1f);
    clip->AddEvent({0.05f, "NobodyListens"});
    GameObject* o = GameObject::Create("Noisy");
    o->AddComponent<Animation>()->AddClip(clip);
    Run(0.5);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AnimationTest, AnimatorFollowsTriggersBoolsAndClipEnds) {
    GameObject* o = GameObject::Create("Monster");
    auto* a = o->AddComponent<Animator>();
    a->AddState("idle", Clip("idle", WrapMode::Loop, 0, 0));
    a->AddState("attack", Clip("attack", WrapMode::Once, 0, 1, 0.5f));
    a->AddState("death", Clip("death", WrapMode::ClampForever, 0, -1, 0.5f));
    a->AddTransition({"idle", "attack", "Hit"});
    // The way back names neither trigger nor bool; it is taken when the attack clip has ended.
    a->AddTransition({"attack", "idle", "", "", true, true});
    a->AddTransition({"*", "death", "", "Dead", true});
    world->Step(0.01);
    EXPECT_EQ(a->currentStateName(), "idle");
    a->SetTrigger("Hit");
    world->Step(0.05);
    EXPECT_EQ(a->currentStateName(), "attack");
    Run(0.6);
    EXPECT_EQ(a->currentStateName(), "idle");  // the attack played out
    // A trigger still set would start the 0.5 s attack again, and it would still be showing at
    // this check.
    Run(0.2);
    EXPECT_EQ(a->currentStateName(), "idle");  // the trigger was consumed
    a->SetBool("Dead", true);
    Run(1);
    EXPECT_EQ(a->currentStateName(), "death");
    // The bool stays true and the star entry names no source state. Entering death afresh on each
    // step would keep its clip near the start, so reaching -1 shows it was left to play out.
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, -1);
    EXPECT_FALSE(a->Play("fly"));
}
