// Tween and Sequence handles, and the state they share with the tween manager.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

struct TweenCore;

struct SequenceItem {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    int firedLoop = -1;
};

// One tween or sequence. Position is time since the start (after the delay), across loops.
struct TweenCore {
    // Settings.
    double duration = 0;  // per loop; the speed until the start when speed-based
    double delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool speedBased = false;
    bool relative = false;
    bool hasTarget = false;
    Ref<Object> target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Tweener: `init` reads the start value (returns the distance for speed-based tweens), `apply`
    // sets the value at eased progress.
    std::function<double(TweenCore&)> init;
    std::function<void(float)> apply;

    // Sequence.
    bool isSequence = false;
    std::vector<SequenceItem> items;
    double lastStart = 0;  // where Join places

    // State.
    bool initialized = false;
    bool playing = true;
    bool killed = false;
    bool complete = false;
    bool inSequence = false;
    double delayElapsed = 0;
    double elapsed = 0;
    int loopsDone = 0;

    bool infinite() const { return loops < 0; }
    // Duration of all loops (one loop for ever-looping tweens inside a sequence).
    double total() const;
    // Renders at position `pos`, firing start, update, step-complete and complete callbacks.
    void goTo(double pos);
    void kill();
    bool targetGone() const { return hasTarget && (!target || target->IsDestroying()); }

private:
    void renderSequence(double p, bool backwards, int loop);
};

}  // namespace detail

// A handle to a running tween; copies share the tween. Setters return the handle for chaining:
//     tween::Move(t, {0, 2, 0}, 0.5).SetEase(Ease::OutBack).OnComplete([] { ... });
// A tween starts advancing in the frame's tween phase after it is made, and by default is killed when it
// completes and when its target object is destroyed. Settings are meant to be made before it starts.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // loops: -1 for ever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(double seconds);
    // True: advance by unscaled time (unaffected by the time scale).
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);
    // The duration given at creation is a speed (units per second); the duration follows from the
    // distance at the start. For tweens of positions, scales and numbers.
    Tween& SetSpeedBased(bool speedBased = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The tween dies with this object; tweens made by the Transform shortcuts have it already.
    Tween& SetTarget(Object* target);

    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);  // at the end of every loop
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    // Kill(true) first jumps to the end (running the completion callbacks). Infinite tweens cannot
    // be completed: Complete() leaves them running.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    // Back to the start, playing.
    void Restart();

    bool IsValid() const { return core_ != nullptr; }
    bool IsActive() const { return core_ && !core_->killed; }
    bool IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
    bool IsComplete() const { return core_ && core_->complete; }
    double Duration(bool includeLoops = true) const;
    double Elapsed() const { return core_ ? core_->elapsed : 0; }
    int CompletedLoops() const { return core_ ? core_->loopsDone : 0; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// Tweens and callbacks placed on one timeline. Tweens added to a sequence stop running on their own;
// their delays shift their place. Callbacks run once per loop when the playhead reaches them.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& t);             // at the current end
    Sequence& Join(const Tween& t);               // together with the last appended or joined one
    Sequence& Insert(double at, const Tween& t);  // at a fixed time
    Sequence& Prepend(const Tween& t);            // everything else moves later
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& InsertCallback(double at, std::function<void()> f);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);

private:
    void place(double at, const Tween& t);
    void shift(double by);
};

}  // namespace engine
