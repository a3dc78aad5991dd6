// While nothing draws the poses (a headless run), clip players keep every time, weight, event and end as
// they would with poses drawn, write the interface properties still, and leave only the transform pose
// out until an explicit sample.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/anim/Animation.h"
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
