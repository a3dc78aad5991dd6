// The running tweens of one World, advanced in the frame's tween phase.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class World;

class TweenManager {
public:
    explicit TweenManager(World& world) : world_(world) {}
    ~TweenManager();

    // The current World's manager, or null.
    static TweenManager* Current();

    Tween Add(std::shared_ptr<detail::TweenCore> core);
    Sequence AddSequence();

    // Advances every playing tween (each by scaled or unscaled time). Tweens made during the pass
    // start in the next one.
    void Update(double delta, double unscaledDelta);

    // Tweens (not inside a sequence) whose target is `target`; returns how many.
    int KillTweensOf(const Object* target, bool complete = false);
    int CompleteTweensOf(const Object* target);
    bool IsTweening(const Object* target) const;
    void KillAll(bool complete = false);
    size_t Count() const;

private:
    World& world_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
