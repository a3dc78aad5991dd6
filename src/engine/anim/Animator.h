// The state-machine stand-in: named states each playing a clip, transitions on triggers, bools or the end
// of a clip, and the current state's name.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace engine {

// Fields (ReadFields): {"states": {"idle": <clip object or registered clip name>, ...}, "default": "idle",
// "transitions": [{"from": "idle" ("*" = any state), "to": "walk", "trigger": "Go"} |
// {"from": "*", "to": "run", "bool": "Running", "value": true} | {"from": "attack", "to": "idle",
// "exit": true}, optional "duration": cross-fade seconds]}.
class Animator : public Component {
public:
    struct Transition {
        std::string from, to;    // from "*": any state
        std::string trigger;     // fires on SetTrigger, which it consumes
        std::string boolName{};  // or holds while the bool has `boolValue`
        bool boolValue = true;
        bool onExit = false;  // or when the current clip has played to its end
        float duration = 0;
    };

    float speed = 1;

    void AddState(const std::string& state, AnimationClipPtr clip);
    void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }
    void SetDefaultState(std::string state) { default_ = std::move(state); }
    const std::string& defaultState() const { return default_; }

    // Enters the state at a normalised time (0: its start). False when there is no such state.
    bool Play(const std::string& state, float normalizedTime = 0);
    bool CrossFade(const std::string& state, float duration);
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    const std::string& currentStateName() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    // Normalised time of the current state.
    float currentNormalizedTime() const;

    void ReadFields(const Value& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool conditionMet(const Transition& t) const;

    ClipPlayer player_;
    std::string default_, current_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
};

}  // namespace engine
