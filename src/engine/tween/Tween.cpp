// Tween playback: positions across loops, yoyo, sequences and their callbacks.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {
namespace detail {
namespace {
// Frame times add up in floating point: ten steps of 0.1 must reach 1.0.
constexpr double kEpsilon = 1e-9;
}  // namespace

// The delay is left out. An endless tween counts as one loop, since multiplying by -1 would make
// the total negative.
double TweenCore::total() const {
    return duration * (loops < 0 ? 1 : loops);
}

void TweenCore::kill() {
    if (killed) return;
    // Marked first, so a callback that kills the same tween again returns at once. Children die
    // before the sequence's own onKill runs.
    killed = true;
    for (auto& item : items)
        if (item.tween) item.tween->kill();
    if (onKill) {
        auto f = onKill;
        f();
    }
}

void TweenCore::goTo(double pos) {
    if (killed) return;
    if (targetGone()) {
        kill();
        return;
    }
    if (!initialized) {
        // Set before init and onStart, so a nested goTo cannot start the tween twice. Restart
        // leaves it set: the start value is read once, and a speed becomes a duration once
        // (distance 10 at speed 4 gives 2.5 seconds).
        initialized = true;
        if (isSequence) {
            // Stable, so callbacks placed at the same time fire in the order they were added.
            std::stable_sort(items.begin(), items.end(),
                             [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
        }
        double distance = init ? init(*this) : 0;
        if (speedBased && !isSequence) duration = duration > 0 ? distance / duration : 0;
        if (onStart) onStart();
        if (killed) return;
    }
    const double d = duration;
    long long loop;
    double frac;
    bool finished = false;
    // Taken first to keep a zero d out of the divisions below. An endless tween without duration
    // shows its end at every call and never finishes.
    if (d <= 0) {
        loop = infinite() ? 0 : loops - 1;
        frac = 1;
        finished = !infinite();
    } else if (!infinite() && pos + kEpsilon >= d * loops) {
        loop = loops - 1;
        frac = 1;
        finished = true;
    } else {
        // Example: d = 2 and pos = 5 give loop 2 and frac 0.5, the middle of the third loop.
        pos = std::max(0.0, pos);
        loop = static_cast<long long>(std::floor(pos / d));
        frac = pos / d - static_cast<double>(loop);
    }
    // Loops count from 0, so the odd ones run back. A yoyo of two loops finishes with loop 1 and
    // frac 1, hence f = 0: it ends on its start value.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const double f = backwards ? 1 - frac : frac;
    if (isSequence) {
        renderSequence(f * d, backwards, static_cast<int>(loop));
    } else if (apply) {
        apply(Evaluate(ease, static_cast<float>(f)));
    }
    if (killed) return;
    if (onUpdate) onUpdate();
    const int doneNow = finished ? loops : static_cast<int>(loop);
    if (doneNow < loopsDone) loopsDone = doneNow;  // moved back (restart, or a sequence looping)
    if (!finished) complete = false;
    // One step may cross several loops, and each still gets its callback: going from loop 0 to
    // loop 3 fires it three times.
    while (loopsDone < doneNow && !killed) {
        ++loopsDone;
        if (onStepComplete) onStepComplete();
    }
    if (finished && !complete && !killed) {
        // Set before the callback, so that a Restart inside onComplete can clear it again; the
        // auto-kill tests after goTo then leave the tween alive.
        complete = true;
        if (onComplete) {
            auto done = onComplete;
            done();
        }
    }
}

void TweenCore::renderSequence(double p, bool backwards, int loop) {
    for (size_t i = 0; i < items.size(); ++i) {
        SequenceItem& item = items[i];
        if (item.callback) {
            // On the way back a callback is due once the playhead has come down to it: one placed
            // at 0.3 fires at p = 0.25.
            bool reached = backwards ? p <= item.at + kEpsilon : p + kEpsilon >= item.at;
            if (reached && item.firedLoop != loop) {
                // Recorded before the call, and the function copied, because the callback may
                // append items and so reallocate the vector that `item` points into.
                item.firedLoop = loop;
                auto f = item.callback;
                f();
                if (killed) return;
            }
            continue;
        }
        TweenCore& child = *item.tween;
        if (child.killed) continue;
        double local = p - item.at;
        if (local < 0 && !child.initialized) continue;  // not reached yet: its start value is read then
        // A started child is rendered even when the playhead is before it. If the sequence loops
        // and p drops to 0.5, a child at 2 has local -1.5, clamped to 0, and goes back to its
        // start value.
        child.goTo(std::clamp(local, 0.0, child.total()));
        if (killed) return;
    }
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (core_) core_->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (core_) core_->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (core_) {
        // Kept apart from the ref, so that targetGone can tell a lost target from a tween that
        // never had one.
        core_->hasTarget = target != nullptr;
        core_->target = Ref<Object>(target);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
    if (core_) core_->onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    if (core_) core_->onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    if (core_) core_->onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    if (core_) core_->onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    if (core_) core_->onKill = std::move(f);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) Complete();
    core_->kill();
}

void Tween::Complete() {
    if (!IsActive() || core_->infinite() || core_->complete) return;
    // A callback may drop or reassign this handle; the copy keeps the core alive until the end.
    auto keep = core_;
    keep->delayElapsed = keep->delay;
    keep->goTo(keep->total());
    if (keep->elapsed < keep->total()) keep->elapsed = keep->total();
    // A child is left alive, since its sequence may have to render it again.
    if (keep->complete && keep->autoKill && !keep->inSequence) keep->kill();
}

void Tween::Pause() {
    if (core_) core_->playing = false;
}

void Tween::Play() {
    if (core_) core_->playing = true;
}

void Tween::Restart() {
    if (!IsActive()) return;
    core_->elapsed = 0;
    core_->delayElapsed = 0;
    core_->loopsDone = 0;
    core_->complete = false;
    core_->playing = true;
    for (auto& item : core_->items) item.firedLoop = -1;
    // A started tween shows its start value at once, even if its delay has to run again. One that
    // has not started waits for its first update.
    if (core_->initialized) core_->goTo(0);
}

double Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return core_->duration;
    return core_->infinite() ? std::numeric_limits<double>::infinity() : core_->total();
}

void Sequence::place(double at, const Tween& t) {
    if (!core_ || !t.core() || t.core() == core_) return;
    detail::TweenCore& c = *t.core();
    if (c.inSequence) {
        log::Error("A tween can belong to one sequence only");
        return;
    }
    if (c.infinite()) {
        log::Error("A tween looping for ever cannot be in a sequence; it plays once");
        c.loops = 1;
    }
    c.inSequence = true;
    // Example: at = 1, delay 0.5 and total 2 give a start of 1.5 and an end of 3.5. Both are read
    // here, so later changes to the child's delay or loops do not move the timeline.
    double start = at + c.delay;
    core_->items.push_back(detail::SequenceItem{start, t.core(), {}, -1});
    // Stored without the delay, so a joined tween lines up with the slot and adds only its own
    // delay.
    core_->lastStart = at;
    core_->duration = std::max(core_->duration, start + c.total());
}

void Sequence::shift(double by) {
    for (auto& item : core_->items) item.at += by;
    core_->duration += by;
    core_->lastStart += by;
}

Sequence& Sequence::Append(const Tween& t) {
    if (core_) place(core_->duration, t);
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (core_) place(core_->lastStart, t);
    return *this;
}

Sequence& Sequence::Insert(double at, const Tween& t) {
    if (core_) place(std::max(0.0, at), t);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    if (!core_ || !t.core()) return *this;
    // Opens a gap at the front that place then fills. A 2 second sequence given a tween of delay
    // 0.5 and total 1 shifts by 1.5 and lasts 3.5.
    shift(t.core()->delay + t.core()->total());
    place(0, t);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    if (core_) core_->items.push_back(detail::SequenceItem{core_->duration, nullptr, std::move(f), -1});
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> f) {
    if (core_) {
        at = std::max(0.0, at);
        core_->items.push_back(detail::SequenceItem{at, nullptr, std::move(f), -1});
        // Stretches the timeline if needed, so that the playhead can get as far as the callback.
        core_->duration = std::max(core_->duration, at);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (core_) core_->duration += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (core_) shift(std::max(0.0, seconds));
    return *this;
}

}  // namespace engine
