// Tweens: sequences with callbacks, loops, easing, unscaled time, kill and complete, dying with targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::World;
namespace tween = engine::tween;

// Advances the world n times by dt. With the default dt, n reads as tenths of a second, so
// steps(world, 5) is half a second.
void steps(World& w, int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) w.Step(dt);
}

// Every test gets a fresh World from the fixture, so tweens left running by one test do not show
// up in another's counts.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::log::SetConsole(false); }
    World world;
};

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline) {
    GameObject* card = GameObject::Create("card");
    auto& t = card->transform();
    std::vector<std::string> events;
    // Records an event with the world time in tenths. Adding 0.5 before the cast rounds to
    // nearest: summed steps of 0.1 may give 0.9999, which must read 10, not 9.
    auto at = [&](const std::string& what) {
        events.push_back(what + "@" + std::to_string(static_cast<int>(world.time() * 10 + 0.5)));
    };
    engine::Sequence seq = tween::NewSequence();
    // Join starts the scale together with the first move, at 0. The callback sits at 1.0, the
    // interval runs to 1.5 and the second move ends at 2.0. Insert takes an absolute time, so it
    // neither follows the last append nor lengthens the sequence.
    seq.Append(tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { at("moved"); }))
        .Join(tween::Scale(t, 2.0f, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { at("callback"); })
        .AppendInterval(0.5)
        .Append(tween::Move(t, {10, 5, 0}, 0.5).SetEase(Ease::Linear))
        .Insert(0.2, tween::DelayedCall(0, [&] { at("inserted"); }));
    seq.OnComplete([&] { at("done"); });
    EXPECT_DOUBLE_EQ(seq.Duration(), 2.0);

    steps(world, 5);  // 0.5 s: halfway along, fully scaled
    EXPECT_NEAR(t.position().x, 5, 1e-4);
    EXPECT_NEAR(t.localScale().x, 2, 1e-4);
    steps(world, 5);  // 1.0 s
    EXPECT_NEAR(t.position().x, 10, 1e-4);
    // 0.3 s into a 0.5 s move over 5 units gives y = 3.
    steps(world, 8);  // 1.8 s: the second move began at 1.5 from where the first ended
    EXPECT_NEAR(t.position().y, 3, 1e-3);
    steps(world, 3);
    EXPECT_NEAR(t.position().y, 5, 1e-4);
    // Order follows the timeline, not the calls: the inserted call was added last yet fires first.
    // At 1.0 the move's completion comes before the callback appended after it.
    EXPECT_EQ(events, (std::vector<std::string>{"inserted@2", "moved@10", "callback@10", "done@20"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, YoyoLoopsPlayBackAndRestartLoopsJumpBack) {
    float yoyo = 0, restart = 0;
    int steps_ = 0;
    tween::To<float>([&] { return yoyo; }, [&](const float& v) { yoyo = v; }, 1.0f, 1)
        .SetEase(Ease::Linear)
        .SetLoops(3, engine::LoopType::Yoyo)
        .OnStepComplete([&] { ++steps_; });
    // A loop count of -1 never finishes, and without a loop type each loop restarts from the
    // beginning.
    tween::To<float>([&] { return restart; }, [&](const float& v) { restart = v; }, 1.0f, 1)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    steps(world, 15);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4);  // on its way back
    EXPECT_NEAR(restart, 0.5f, 1e-4);
    EXPECT_EQ(steps_, 1);
    steps(world, 10);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4);  // forward again in the third loop
    // At 3.5 s the three loops are over; an odd number of yoyo loops ends at the target value, not
    // at the start.
    steps(world, 10);
    EXPECT_NEAR(yoyo, 1.0f, 1e-4);
    EXPECT_EQ(steps_, 3);
    EXPECT_EQ(world.tweens().Count(), 1u);  // the endless one remains
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    GameObject* o = GameObject::Create("popup");
    world.SetTimeScale(0);
    // SetUpdate(true) puts this tween on unscaled time, so it advances at time scale 0 while the
    // move below stands still.
    tween::Scale(o->transform(), 0.0f, 1).SetUpdate(true).SetEase(Ease::Linear);
    tween::Move(o->transform(), {5, 0, 0}, 1);
    steps(world, 5);
    EXPECT_NEAR(o->transform().localScale().x, 0.5f, 1e-4);
    EXPECT_EQ(o->transform().position().x, 0);
}

TEST_F(TweenTest, KillCompleteAndTargetsThatDie) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int completed = 0, killed = 0;
    auto ta =
        tween::Move(a->transform(), {4, 0, 0}, 2).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    steps(world, 2);
    ta.Kill(true);  // jumps to the end first
    // Only 0.2 s of 2 s have run, so x is 4 only because Kill(true) applies the end value. It also
    // fires both callbacks, once each.
    EXPECT_EQ(a->transform().position().x, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);

    auto tb = tween::LocalMove(b->transform(), {4, 0, 0}, 2).OnComplete([&] { ++completed; });
    engine::Sequence seq = tween::NewSequence();
    seq.Append(tween::Scale(b->transform(), 3.0f, 2));
    EXPECT_TRUE(tween::IsTweening(b));
    steps(world, 1);
    engine::Destroy(b);
    // 3 s is longer than either tween, so a surviving one would have raised completed above 1.
    steps(world, 30);  // neither the tween nor the sequence touches the freed object
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(completed, 1);

    GameObject* c = GameObject::Create("c");
    tween::Move(c->transform(), {1, 1, 1}, 5);
    tween::Scale(c->transform(), 2.0f, 5);
    // Complete returns how many of the target's tweens it finished.
    EXPECT_EQ(tween::Complete(c), 2);
    EXPECT_EQ(c->transform().localScale(), glm::vec3(2));
    EXPECT_FALSE(tween::IsTweening(c));
}

TEST_F(TweenTest, JumpLandsAndSpeedBasedMovesTakeTheirDistanceTime) {
    GameObject* coin = GameObject::Create("coin");
    float highest = 0;
    // Ten steps sample the arc at its midpoint, where a linear jump of height 2 peaks.
    tween::Jump(coin->transform(), {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, coin->transform().position().y);
    });
    steps(world, 10);
    EXPECT_NEAR(highest, 2, 0.05);
    EXPECT_NEAR(coin->transform().position().x, 4, 1e-4);
    EXPECT_NEAR(coin->transform().position().y, 0, 1e-4);

    // The jump left the coin at x = 4, so only z changes.
    auto walk = tween::MoveAtSpeed(coin->transform(), {4, 0, 3}, 1.5);  // 3 units at 1.5 per second
    steps(world, 1);
    EXPECT_NEAR(walk.Duration(), 2, 1e-6);
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators running unbroken from 0 with InOutBounce last; a curve added after
    // it would go unchecked.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5) << e;
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5) << e;
    }
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_NEAR(engine::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-5);
    EXPECT_NEAR(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-5);
}

TEST(MoveTowards, StepsWithoutOvershooting) {
    EXPECT_EQ(tween::MoveTowards(0.0f, 1.0f, 0.4f), 0.4f);
    // 0.9 + 0.4 would pass the target, so the result is the target itself.
    EXPECT_EQ(tween::MoveTowards(0.9f, 1.0f, 0.4f), 1.0f);
    // The distance is 5, so a step of 2.5 covers half of each component.
    EXPECT_EQ(tween::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 2.5f), glm::vec3(1.5f, 2.0f, 0));
}

}  // namespace
