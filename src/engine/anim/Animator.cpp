// The animator's states and transitions over the clip player.
#include "engine/anim/Animator.h"

#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"

namespace engine {

// Adding a name again swaps the clip of that state in the player; the first state added becomes
// the default unless one was set before.
void Animator::AddState(const std::string& state, AnimationClipPtr clip) {
    if (!clip) return;
    player_.Add(std::move(clip), state);
    if (default_.empty()) default_ = state;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    if (!player_.Play(state)) {
        log::Error("animator: {} has no state {}", gameObject().name(), state);
        return false;
    }
    current_ = state;
    // Has to follow the player's Play, which resets the time to 0.
    if (normalizedTime > 0) player_.Find(state)->SetNormalizedTime(normalizedTime);
    // Writes the new pose at once instead of leaving the old one until the next Advance.
    player_.Sample(gameObject());
    return true;
}

bool Animator::CrossFade(const std::string& state, float duration) {
    if (!player_.CrossFade(state, duration)) {
        log::Error("animator: {} has no state {}", gameObject().name(), state);
        return false;
    }
    // The target counts as current from the start of the fade, so its own transitions are tested
    // while the old clip still fades out.
    current_ = state;
    return true;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::currentNormalizedTime() const {
    AnimationState* s = player_.Find(current_);
    return s ? s->normalizedTime() : 0;
}

// Only the first of trigger, bool and exit that is set decides: with both a trigger and `onExit`,
// the clip's end is ignored.
bool Animator::conditionMet(const Transition& t) const {
    if (t.from != "*" && t.from != current_) return false;
    if (t.to == current_ && t.from == "*") return false;  // an any-state transition does not re-enter
    if (!t.trigger.empty()) return triggers_.count(t.trigger) > 0;
    if (!t.boolName.empty()) return GetBool(t.boolName) == t.boolValue;
    if (t.onExit) {
        AnimationState* s = player_.Find(current_);
        // A Once clip stops with its time clamped to the length, giving exactly 1; a looping one
        // stays past 1 after its first pass.
        return s && s->normalizedTime() >= 1;
    }
    return false;
}

void Animator::Start() {
    // A state entered before Start is kept.
    if (current_.empty() && !default_.empty()) Play(default_);
}

void Animator::Update() {
    // List order is priority, and at most one transition is taken per update.
    for (const Transition& t : transitions_) {
        if (!conditionMet(t)) continue;
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        if (t.duration > 0)
            CrossFade(t.to, t.duration);
        else
            Play(t.to);
        break;
    }
    // Speed scales fades too: at speed 2, a 0.4 second fade takes 0.2.
    player_.Advance(gameObject(), float(Time::deltaTime() * speed));
}

void Animator::ReadFields(const Value& f) {
    for (const auto& [state, c] : f["states"].Members()) {
        if (c.IsString()) {
            if (auto clip = AnimationClip::Find(c.AsString()))
                AddState(state, clip);
            else
                log::Error("animator: no clip named {}", c.AsString());
            continue;
        }
        std::string error;
        if (auto clip = AnimationClip::FromJson(c, error))
            AddState(state, clip);
        else
            log::Error("animator: {}", error);
    }
    // Read after the states, so that without this field the default AddState chose remains.
    default_ = f.GetString("default", default_);
    for (const Value& t : f["transitions"].Items())
        transitions_.push_back({t.GetString("from", "*"), t.GetString("to"), t.GetString("trigger"),
                                t.GetString("bool"), t.GetBool("value", true), t.GetBool("exit"),
                                t.GetFloat("duration")});
    speed = f.GetFloat("speed", speed);
}

}  // namespace engine
