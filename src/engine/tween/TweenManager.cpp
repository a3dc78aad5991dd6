// Advancing, killing and completing the tweens of a World.
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    World* w = World::Current();
    return w ? &w->tweens() : nullptr;
}

// The list shares ownership, so a tween keeps running when the caller drops the handle.
Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    tweens_.push_back(core);
    return Tween(std::move(core));
}

Sequence TweenManager::AddSequence() {
    auto core = std::make_shared<detail::TweenCore>();
    core->isSequence = true;
    core->ease = Ease::Linear;
    tweens_.push_back(core);
    return Sequence(std::move(core));
}

void TweenManager::Update(double delta, double unscaledDelta) {
    // Entries stay in the list during the pass (KillAll only marks them), so `t` stays valid.
    updating_ = true;
    // Fixed before the loop, because callbacks may add tweens. Indexing is needed too: an added
    // entry can reallocate the vector and would invalidate iterators.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (t->killed || t->inSequence) continue;
        // Tested before the playing check, so paused and completed tweens also die with their
        // target.
        if (t->targetGone()) {
            t->kill();
            continue;
        }
        if (!t->playing || t->complete) continue;
        double step = t->unscaled ? unscaledDelta : delta;
        if (t->delayElapsed < t->delay) {
            t->delayElapsed += step;
            if (t->delayElapsed < t->delay) continue;
            // Only the time left after the delay counts. With delay 0.5, 0.4 already waited and a
            // step of 0.2, the tween advances by 0.1.
            step = t->delayElapsed - t->delay;
        }
        t->elapsed += step;
        t->goTo(t->elapsed);
        if (t->complete && t->autoKill) t->kill();
    }
    updating_ = false;
    // Removal waits until the loop is over, as it shifts the indices. Tweens taken over by a
    // sequence leave the list here and live on through its items.
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->inSequence; });
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    int n = 0;
    // Iterates over a copy, since kill and completion callbacks may add tweens to the list.
    auto list = tweens_;
    for (auto& core : list) {
        if (core->killed || core->inSequence || !core->hasTarget || core->target.get() != target) continue;
        Tween(core).Kill(complete);
        ++n;
    }
    return n;
}

int TweenManager::CompleteTweensOf(const Object* target) {
    int n = 0;
    auto list = tweens_;
    for (auto& core : list) {
        if (core->killed || core->inSequence || !core->hasTarget || core->target.get() != target) continue;
        Tween(core).Complete();
        ++n;
    }
    return n;
}

bool TweenManager::IsTweening(const Object* target) const {
    // Paused tweens count, and so do completed ones kept alive by SetAutoKill(false).
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& core) {
        return !core->killed && !core->inSequence && core->hasTarget && core->target.get() == target;
    });
}

void TweenManager::KillAll(bool complete) {
    auto list = tweens_;
    for (auto& core : list) Tween(core).Kill(complete);
    // During Update the entries are only marked as killed, and its final erase removes them.
    if (!updating_) tweens_.clear();
}

size_t TweenManager::Count() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const auto& c) { return !c->killed && !c->inSequence; }));
}

}  // namespace engine
