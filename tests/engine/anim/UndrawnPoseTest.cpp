// While nothing draws the poses (a headless run), clip players keep every time, weight, event and end as
// they would with poses drawn, write the interface properties still, and leave only the transform pose
// out until an explicit sample.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/app/FramesDrawn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

class Listener : public Component {
public:
    std::string* heard = nullptr;
};

AnimationClipPtr Clip(const std::string& name, WrapMode mode, float length, bool withEvent) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->wrapMode = mode;
    c->length = length;
    c->AddCurve("", "localPosition.y", {{0, 0}, {length, 2}});
    c->AddCurve("", "localEulerAngles.z", {{0, -10}, {length, 10}});
    if (withEvent) c->AddEvent({length / 2, "OnStep", name});
    return c;
}

struct Outcome {
    std::string trace;      // per frame: each state's time, weight and whether it plays; the events
    glm::vec3 position{0};  // the pose at the end
    float alpha = 0;        // the interface property a clip fades
    glm::vec3 sampled{0};   // the pose after an explicit sample at the end
};

// A figure part with a looping walk (with an event), a one-shot wave faded into and an alpha clip on a
// second object, stepped through a script of plays and fades at the game's frame step.
Outcome PlayScript(bool drawn) {
    SetFramesDrawn(drawn);
    Outcome run;
    {
        World world;
        AnimationEvents::Clear();
        AnimationEvents::Register<Listener>("OnStep", [](Listener& l, const AnimationEvent& e) {
            *l.heard += "[" + e.stringParameter + "]";
        });
        GameObject* part = GameObject::Create("front");
        part->AddComponent<Listener>()->heard = &run.trace;
        auto* anim = part->AddComponent<Animation>();
        anim->AddClip(Clip("walk", WrapMode::Loop, 0.8f, true));
        anim->AddClip(Clip("wave", WrapMode::Once, 0.5f, true));
        anim->AddClip(Clip("sway", WrapMode::PingPong, 0.6f, false));

        GameObject* panel = GameObject::Create("panel");
        auto* group = panel->AddComponent<CanvasGroup>();
        auto* fade = panel->AddComponent<Animation>();
        auto alpha = std::make_shared<AnimationClip>();
        alpha->name = "fade";
        alpha->wrapMode = WrapMode::ClampForever;
        alpha->AddCurve("", "alpha", {{0, 1}, {1, 0.25f}});
        fade->AddClip(alpha);

        for (int frame = 0; frame < 200; ++frame) {
            if (frame == 5) anim->Play("walk");
            if (frame == 50) anim->CrossFade("wave", 0.2f);
            if (frame == 90) anim->CrossFade("sway", 0.3f);
            if (frame == 130) anim->Stop("sway");
            if (frame == 140) anim->Play("walk");
            world.Step(1.0 / 45);
            std::ostringstream line;
            for (const char* name : {"walk", "wave", "sway"}) {
                const AnimationState* s = (*anim)[name];
                line << name << ' ' << s->time << ' ' << s->weight << ' ' << s->enabled << ';';
            }
            line << anim->isPlaying() << '\n';
            run.trace += line.str();
        }
        run.position = {part->transform().localPosition().y, part->transform().localEulerAngles().z, 0};
        run.alpha = group->alpha;
        anim->Sample();
        run.sampled = {part->transform().localPosition().y, part->transform().localEulerAngles().z, 0};
        AnimationEvents::Clear();
    }
    SetFramesDrawn(true);
    return run;
}

}  // namespace

TEST(UndrawnPose, TimesEventsAndEndsMatchADrawnRunAndOnlyThePoseWaits) {
    const Outcome drawn = PlayScript(true), undrawn = PlayScript(false);
    EXPECT_EQ(drawn.trace, undrawn.trace);
    EXPECT_NE(drawn.trace.find("[walk]"), std::string::npos);
    EXPECT_NE(drawn.trace.find("[wave]"), std::string::npos);
    // The interface property is written either way; the figure's pose waits for a sample.
    EXPECT_FLOAT_EQ(drawn.alpha, undrawn.alpha);
    EXPECT_NE(drawn.position, undrawn.position);
    EXPECT_EQ(drawn.sampled, undrawn.sampled);
    EXPECT_EQ(drawn.sampled, drawn.position);
}

namespace {

// Reads and changes the figure's clips from its own Update, on the frames of its script: one such
// component runs before the figure's animation in the frame and one after it.
class Reader : public Component {
public:
    Animation* anim = nullptr;
    std::string* trace = nullptr;
    std::function<void(Reader&, long long)> script;

protected:
    void Update() override { script(*this, World::Current()->frameCount()); }
};

std::string Bits(const AnimationState& s) {
    std::ostringstream out;
    out << std::hexfloat << s.name << ' ' << s.time << ' ' << s.weight << ' ' << s.speed << ' ' << s.enabled
        << ';';
    return out.str();
}

struct HeldRun {
    std::string trace;
    float keptWalkTime = 0;  // a state kept by pointer and read without going through the animation
    float walkTime = 0;      // the same state asked for at that moment
};

// A figure whose clips are read only now and then, at the game's frame step and then at double speed:
// a walk loop with a step event, a one-shot wave that ends, a loop already an hour in (coarse float
// steps) and a clip held at its end; speeds and times set from other components, fades between.
HeldRun HeldScript(bool drawn) {
    SetFramesDrawn(drawn);
    HeldRun run;
    {
        World world;
        AnimationEvents::Clear();
        AnimationEvents::Register<Listener>("OnStep", [](Listener& l, const AnimationEvent& e) {
            *l.heard += std::to_string(World::Current()->frameCount()) + "[" + e.stringParameter + "]\n";
        });
        GameObject* before = GameObject::Create("before");
        auto* early = before->AddComponent<Reader>();
        GameObject* part = GameObject::Create("front");
        part->AddComponent<Listener>()->heard = &run.trace;
        auto* anim = part->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->AddClip(Clip("walk", WrapMode::Loop, 0.8f, true));
        anim->AddClip(Clip("wave", WrapMode::Once, 0.5f, true));
        anim->AddClip(Clip("hour", WrapMode::Loop, 0.7f, false));
        anim->AddClip(Clip("hold", WrapMode::ClampForever, 0.3f, true));
        GameObject* after = GameObject::Create("after");
        auto* late = after->AddComponent<Reader>();
        const AnimationState* kept = (*anim)["walk"];

        auto readAll = [&](long long frame, const char* who) {
            run.trace += std::to_string(frame) + who;
            for (const char* name : {"walk", "wave", "hour", "hold"}) run.trace += Bits(*(*anim)[name]);
            run.trace += std::to_string(anim->isPlaying()) + '\n';
        };
        early->script = [&](Reader&, long long frame) {
            if (frame == 3) anim->Play("walk");
            if (frame == 97) (*anim)["walk"]->speed = 1.7f;
            if (frame == 160) anim->CrossFade("wave", 0.2f);
            if (frame == 230) anim->CrossFade("hour", 0.1f);
            if (frame == 231) (*anim)["hour"]->SetTime(3600.3f);
            if (frame == 420) anim->Play("hold");
            if (frame == 61 || frame == 200 || frame == 377 || frame == 500) readAll(frame, " before:");
        };
        late->script = [&](Reader&, long long frame) {
            if (frame == 150) {
                run.keptWalkTime = kept->time;
                run.walkTime = (*anim)["walk"]->time;
            }
            if (frame == 260) (*anim)["hour"]->speed = 0.5f;
            if (frame == 61 || frame == 333 || frame == 377 || frame == 460) readAll(frame, " after:");
        };
        for (int frame = 0; frame < 520; ++frame) {
            if (frame == 300) world.SetTimeScale(2);
            world.Step(1.0 / 45);
        }
        readAll(world.frameCount(), " end:");
        AnimationEvents::Clear();
    }
    SetFramesDrawn(true);
    return run;
}

}  // namespace

// Frames held back by an undrawn player come out bit for bit as the frame-by-frame run: every read
// from before or after the figure in the frame, every event on its frame, ends and fades on theirs.
TEST(UndrawnPose, HeldFramesMatchAFrameByFrameRun) {
    const HeldRun drawn = HeldScript(true), undrawn = HeldScript(false);
    EXPECT_EQ(drawn.trace, undrawn.trace);
    EXPECT_NE(drawn.trace.find("[walk]"), std::string::npos);
    EXPECT_NE(drawn.trace.find("[wave]"), std::string::npos);
    EXPECT_NE(drawn.trace.find("[hold]"), std::string::npos);
    EXPECT_EQ(drawn.walkTime, undrawn.walkTime);
    // The shortcut was taken: a state read past the animation lags while frames are held.
    EXPECT_EQ(drawn.keptWalkTime, drawn.walkTime);
    EXPECT_LT(undrawn.keptWalkTime, undrawn.walkTime);
}

namespace {

struct PausedRun {
    std::string trace;
    bool skipping = false;  // whether the animation was out of the update pass on a quiet frame
};

// A figure whose walk loop is left alone for long stretches, switched off and on again by another
// component and read from before and after it, then stepped at another time scale.
PausedRun PausedScript(bool drawn) {
    SetFramesDrawn(drawn);
    PausedRun run;
    {
        World world;
        AnimationEvents::Clear();
        GameObject* before = GameObject::Create("before");
        auto* early = before->AddComponent<Reader>();
        GameObject* part = GameObject::Create("front");
        auto* anim = part->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->AddClip(Clip("walk", WrapMode::Loop, 0.8f, false));
        GameObject* after = GameObject::Create("after");
        auto* late = after->AddComponent<Reader>();
        auto read = [&](long long frame, const char* who) {
            run.trace += std::to_string(frame) + who + Bits(*(*anim)["walk"]) + '\n';
        };
        early->script = [&](Reader&, long long frame) {
            if (frame == 3) anim->Play("walk");
            if (frame == 40) part->SetActive(false);
            if (frame == 90) read(frame, " before:");
        };
        late->script = [&](Reader&, long long frame) {
            if (frame == 30) run.skipping = anim->updatesSkipping();
            if (frame == 55) part->SetActive(true);
            if (frame == 140 || frame == 260) read(frame, " after:");
        };
        for (int frame = 0; frame < 300; ++frame) {
            if (frame == 200) world.SetTimeScale(0.5);
            world.Step(1.0 / 45);
        }
        read(world.frameCount(), " end:");
    }
    SetFramesDrawn(true);
    return run;
}

}  // namespace

// The figure's animation leaves the update pass while its frames are held back; switched off in the
// middle, it keeps the frames it had and goes on holding once it is back, to the bit.
TEST(UndrawnPose, FramesHeldAcrossASwitchOffMatchAFrameByFrameRun) {
    const PausedRun drawn = PausedScript(true), undrawn = PausedScript(false);
    EXPECT_EQ(drawn.trace, undrawn.trace);
    EXPECT_FALSE(drawn.skipping);
    EXPECT_TRUE(undrawn.skipping);
}

namespace {

struct LabelRun {
    std::string trace;      // per frame: the label's alpha and scale; now and then its state's time
    bool skipping = false;  // whether the idle fade was out of the update pass
};

// The floating amount label of an effect: an animator pops its text (alpha and scale on a child, by
// path) once and then idles for long stretches, while the object tree changes around it and the text
// itself is replaced; a fade component on another label idles the same way between its plays.
LabelRun LabelScript(bool drawn) {
    SetFramesDrawn(drawn);
    LabelRun run;
    {
        World world;
        GameObject* label = GameObject::Create("label");
        auto makeText = [&] {
            GameObject* text = GameObject::Create("text");
            text->transform().SetParent(&label->transform(), false);
            return text->AddComponent<CanvasGroup>();
        };
        CanvasGroup* group = makeText();
        auto pop = std::make_shared<AnimationClip>();
        pop->name = "pop";
        pop->wrapMode = WrapMode::Once;
        pop->length = 0.5f;
        pop->AddCurve("text", "alpha", {{0, 0.2f}, {0.25f, 1}, {0.5f, 0.6f}});
        pop->AddCurve("text", "localScale.x", {{0, 0.5f}, {0.5f, 1.25f}});
        auto* animator = label->AddComponent<Animator>();
        animator->AddState("pop", pop);

        GameObject* other = GameObject::Create("other");
        auto* otherGroup = other->AddComponent<CanvasGroup>();
        auto* fade = other->AddComponent<Animation>();
        fade->playAutomatically = false;
        auto alpha = std::make_shared<AnimationClip>();
        alpha->name = "fade";
        alpha->wrapMode = WrapMode::Once;
        alpha->length = 0.4f;
        alpha->AddCurve("", "alpha", {{0, 1}, {0.4f, 0.1f}});
        fade->AddClip(alpha);

        GameObject* before = GameObject::Create("before");
        auto* early = before->AddComponent<Reader>();
        early->script = [&](Reader&, long long frame) {
            if (frame == 40 || frame == 150) fade->Play("fade");
            if (frame == 70) run.skipping = fade->updatesSkipping();
            // Other objects come and go: the tree changes while the label idles.
            if (frame % 7 == 0) Destroy(GameObject::Create("passer-by"));
            if (frame == 90) {
                Destroy(&group->gameObject());
                group = nullptr;
            }
            if (frame == 91) group = makeText();
            if (frame == 5 || frame == 120 || frame == 121 || frame == 200) animator->Play("pop");
            if (frame == 260) animator->Play("pop", 0.5f);
        };
        for (int frame = 0; frame < 320; ++frame) {
            world.Step(1.0 / 45);
            std::ostringstream line;
            line << std::hexfloat << frame << ' ' << otherGroup->alpha;
            if (group) line << ' ' << group->alpha << ' ' << group->transform().localScale().x;
            if (frame % 25 == 0) line << ' ' << animator->currentNormalizedTime() << ' ' << fade->isPlaying();
            run.trace += line.str() + '\n';
        }
    }
    SetFramesDrawn(true);
    return run;
}

}  // namespace

// An idle player neither samples nor rebinds, and holds its frames even when it animates interface
// properties; what it writes when it plays again comes out as in a drawn run, to the bit, on a text
// that replaced the one it last wrote to.
TEST(UndrawnPose, IdleLabelAnimatorsMatchADrawnRun) {
    const LabelRun drawn = LabelScript(true), undrawn = LabelScript(false);
    EXPECT_EQ(drawn.trace, undrawn.trace);
    EXPECT_FALSE(drawn.skipping);
    EXPECT_TRUE(undrawn.skipping);
}
