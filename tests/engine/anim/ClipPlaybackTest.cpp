// Frame by frame, a figure part's pose and events follow its clips' times and weights exactly, wherever
// among the player's states the playing clips sit (the first ones added or later ones), however many of
// them play at once, and on a copy made by Instantiate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/app/FramesDrawn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 8;  // exact in binary: times and weights come out as exact fractions

class Listener : public Component {
public:
    std::vector<std::string> heard;
    int frame = 0;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Listener>(*this); }
};

AnimationClipPtr Clip(const std::string& name, WrapMode mode, float length) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->wrapMode = mode;
    c->length = length;
    return c;
}

// Clips that are added first and never played, to push the played ones further back.
void AddPadding(Animation& anim, int count) {
    for (int i = 0; i < count; ++i) {
        auto pad = Clip("pad" + std::to_string(i), WrapMode::Loop, 1);
        pad->AddCurve("", "localScale.z", {{0, 7}, {1, 7}});
        anim.AddClip(pad);
    }
}

struct Case {
    int padding;
    bool cloned;  // the schedule runs on an Instantiate copy of the configured figure
    bool drawn;   // frames drawn; else the pose is read after an explicit sample
};

class ClipPlayback : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        SetFramesDrawn(GetParam().drawn);
        RegisterAnimComponents();  // so that Instantiate copies the clip players
        world = std::make_unique<World>();
        AnimationEvents::Clear();
        AnimationEvents::Register<Listener>("OnStep", [](Listener& l, const AnimationEvent& e) {
            l.heard.push_back(std::to_string(l.frame) + ":" + e.stringParameter);
        });
    }
    void TearDown() override {
        world.reset();
        AnimationEvents::Clear();
        SetFramesDrawn(true);
    }
    // The part the schedule runs on: the configured one, or a copy of it with the original put away.
    GameObject* Part(GameObject* configured) {
        if (!GetParam().cloned) return configured;
        GameObject* copy = Instantiate(*configured);
        configured->SetActive(false);
        return copy;
    }
    void Step(Animation& anim, Listener& listener, int frame) {
        listener.frame = frame;
        world->Step(kDt);
        if (!GetParam().drawn) anim.Sample();
    }
    std::unique_ptr<World> world;
};

// A walk (looping, with a step event) cross-faded into an idle (two properties), then a one-shot wave
// played to its end; the walk's state is held from before a later clip is added, and its speed
// doubled through it.
TEST_P(ClipPlayback, PoseAndEventsFollowTheClipsFrameByFrame) {
    GameObject* configured = GameObject::Create("front");
    configured->AddComponent<Listener>();
    {
        auto* anim = configured->AddComponent<Animation>();
        anim->playAutomatically = false;
        AddPadding(*anim, GetParam().padding);
        auto walk = Clip("walk", WrapMode::Loop, 1);
        walk->AddCurve("", "localScale.y", {{0, 1}, {1, 2}});
        walk->AddEvent({0.5f, "OnStep", "walk"});
        auto idle = Clip("idle", WrapMode::Loop, 0.5f);
        idle->AddCurve("", "localScale.y", {{0, 4}, {0.5f, 5}});
        idle->AddCurve("", "localPosition.x", {{0, 0}, {0.5f, 1}});
        auto wave = Clip("wave", WrapMode::Once, 0.5f);
        wave->AddCurve("", "localEulerAngles.z", {{0, 0}, {0.5f, 40}});
        wave->AddEvent({0.5f, "OnStep", "wave"});
        anim->AddClip(walk);
        anim->AddClip(idle);
        anim->AddClip(wave);
    }
    GameObject* part = Part(configured);
    ASSERT_TRUE(part->GetComponent<Animation>() && part->GetComponent<Listener>());
    auto& anim = *part->GetComponent<Animation>();
    auto& listener = *part->GetComponent<Listener>();
    const Transform& tr = part->transform();
    const AnimationClip& walk = *anim.GetClip("walk");
    const AnimationClip& idle = *anim.GetClip("idle");
    AnimationState* walkState = anim["walk"];

    ASSERT_TRUE(anim.Play("walk"));
    for (int n = 1; n <= 34; ++n) {
        if (n == 7) {
            auto late = Clip("late", WrapMode::Loop, 1);
            late->AddCurve("", "localScale.x", {{0, 3}, {1, 3}});
            anim.AddClip(late);
            ASSERT_EQ(anim["walk"], walkState);
        }
        if (n == 9) walkState->speed = 2;
        if (n == 13) {
            ASSERT_TRUE(anim.CrossFade("idle", 0.5f));
        }
        if (n == 25) {
            ASSERT_TRUE(anim.Play("wave"));
        }
        Step(anim, listener, n);
        SCOPED_TRACE("frame " + std::to_string(n));

        // Times and weights at the end of frame n, in closed form.
        const float walkTime = n <= 8 ? n * kDt : 1 + (n - 8) * 2 * kDt;
        const float walkWeight = n <= 12 ? 1 : std::max(0.0f, 1 - (n - 12) / 4.0f);
        const float idleTime = (n - 12) * kDt;
        const float idleWeight = std::min(1.0f, (n - 12) / 4.0f);
        const float waveTime = std::min(0.5f, (n - 24) * kDt);
        if (n <= 24) {
            EXPECT_EQ(anim.IsPlaying("walk"), n < 16);
            EXPECT_EQ(anim.IsPlaying("idle"), n > 12);
            EXPECT_FLOAT_EQ(anim["walk"]->time, n <= 16 ? walkTime : 3);  // stopped by its fade at 3 s
        }
        if (n <= 12) {
            EXPECT_NEAR(tr.localScale().y, walk.curves[0].curve.Evaluate(std::fmod(walkTime, 1.0f)), 1e-5);
            EXPECT_FLOAT_EQ(tr.localPosition().x, 0);
        } else if (n <= 24) {
            const float idleY = idle.curves[0].curve.Evaluate(std::fmod(idleTime, 0.5f));
            const float walkY = walk.curves[0].curve.Evaluate(std::fmod(walkTime, 1.0f));
            const float y = (walkWeight * walkY + idleWeight * idleY) / (walkWeight + idleWeight);
            EXPECT_NEAR(tr.localScale().y, y, 1e-5);
            EXPECT_NEAR(tr.localPosition().x, idle.curves[1].curve.Evaluate(std::fmod(idleTime, 0.5f)), 1e-5);
            EXPECT_FLOAT_EQ(anim["idle"]->weight, idleWeight);
        } else {
            // The wave turns the part and ends on its last pose; what the idle wrote last (at 1.5 s, the
            // start of its loop) stays.
            EXPECT_EQ(anim.IsPlaying("wave"), n < 28);
            EXPECT_FALSE(anim.IsPlaying("idle"));
            // (Undrawn, the end pose is left out with the others: the sample after the frame finds the
            // wave stopped.)
            if (GetParam().drawn || n < 28) {
                EXPECT_NEAR(tr.localEulerAngles().z, 80 * waveTime, 1e-3);
            }
            EXPECT_NEAR(tr.localScale().y, 4, 1e-5);
            EXPECT_NEAR(tr.localPosition().x, 0, 1e-5);
        }
        EXPECT_FLOAT_EQ(tr.localScale().x, 1);  // the late clip never plays
        EXPECT_FLOAT_EQ(tr.localScale().z, 1);  // nor the padding
    }
    // The walk's step at times 0.5 (frame 4), 1.5 (10) and 2.5 (14, fading out); the wave's end once.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"4:walk", "10:walk", "14:walk", "28:wave"}));
}

// Six clips playing at once, more than a player keeps beside itself: each is cross-faded in with its
// weight set to full at once, so the ones before it fade out slowly and all of them blend.
TEST_P(ClipPlayback, ManyClipsPlayingAtOnceAllBlendAndFireTheirEvents) {
    GameObject* configured = GameObject::Create("front");
    configured->AddComponent<Listener>();
    constexpr int kClips = 6;
    {
        auto* anim = configured->AddComponent<Animation>();
        anim->playAutomatically = false;
        AddPadding(*anim, GetParam().padding);
        for (int k = 0; k < kClips; ++k) {
            auto c = Clip("c" + std::to_string(k), WrapMode::Loop, 1);
            c->AddCurve("", "localScale.y", {{0, float(k + 1)}, {1, float(k + 1)}});
            c->AddEvent({0.5f, "OnStep", "c" + std::to_string(k)});
            anim->AddClip(c);
        }
    }
    GameObject* part = Part(configured);
    ASSERT_TRUE(part->GetComponent<Animation>() && part->GetComponent<Listener>());
    auto& anim = *part->GetComponent<Animation>();
    auto& listener = *part->GetComponent<Listener>();

    ASSERT_TRUE(anim.Play("c0"));
    std::vector<std::string> want;
    for (int n = 1; n <= 24; ++n) {
        if (n >= 2 && n <= kClips) {
            const std::string name = "c" + std::to_string(n - 1);
            ASSERT_TRUE(anim.CrossFade(name, 2));
            anim[name]->weight = 1;
        }
        Step(anim, listener, n);
        SCOPED_TRACE("frame " + std::to_string(n));
        // Clip k starts before frame k + 1 at full weight and fades out from the next start on, by a
        // sixteenth a frame; the last one stays.
        double sum = 0, weights = 0;
        for (int k = 0; k < kClips; ++k) {
            const int start = k + 1;
            if (n < start) continue;
            auto weight = [&](int frame) {
                return k == kClips - 1 ? 1 : std::max(0.0f, 1 - (frame - start) / 16.0f);
            };
            const float w = weight(n);
            const std::string name = "c" + std::to_string(k);
            EXPECT_EQ(anim.IsPlaying(name), w > 0) << name;
            EXPECT_FLOAT_EQ(anim[name]->weight, w) << name;
            if (w > 0) {
                EXPECT_FLOAT_EQ(anim[name]->time, (n - k) * kDt) << name;
            }
            sum += w * (k + 1);
            weights += w;
            // Its event at 0.5 s into each loop, in the frames it plays (the one its fade ends in too).
            if ((n - k) % 8 == 4 && (n == start || weight(n - 1) > 0))
                want.push_back(std::to_string(n) + ":" + name);
        }
        EXPECT_NEAR(part->transform().localScale().y, sum / weights, 1e-5);
    }
    EXPECT_EQ(listener.heard, want);
}

INSTANTIATE_TEST_SUITE_P(Placements, ClipPlayback,
                         ::testing::Values(Case{0, false, true}, Case{1, false, true}, Case{2, true, true},
                                           Case{5, false, true}, Case{0, true, false}, Case{5, true, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "pad" + std::to_string(info.param.padding) +
                                    (info.param.cloned ? "_copy" : "") + (info.param.drawn ? "" : "_undrawn");
                         });

}  // namespace
