// Clip playback: wrap modes, cross-fades, blended sampling and events fired once per pass.
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

void AnimationState::SetTime(float t) {
    time = std::max(0.0f, t);
    fresh_ = true;
}

float WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop:
            return std::fmod(time, length);
        case WrapMode::PingPong: {
            float t = std::fmod(time, 2 * length);
            return t <= length ? t : 2 * length - t;
        }
        default:
            return std::min(time, length);
    }
}

ClipPlayer::ClipPlayer(const ClipPlayer& other) {
    for (const auto& s : other.states_)
        if (AnimationState* copy = Add(s->clip, s->name)) {
            copy->speed = s->speed;
            copy->wrapMode = s->wrapMode;
        }
}

AnimationState* ClipPlayer::Add(AnimationClipPtr clip, std::string name) {
    if (!clip) return nullptr;
    if (name.empty()) name = clip->name;
    AnimationState* s = Find(name);
    if (!s) {
        states_.push_back(std::make_unique<AnimationState>());
        s = states_.back().get();
    }
    s->name = std::move(name);
    s->wrapMode = clip->wrapMode;
    s->clip = std::move(clip);
    return s;
}

AnimationState* ClipPlayer::Find(const std::string& name) const {
    for (const auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
    AnimationState* target = Find(name);
    if (!target) return false;
    for (auto& s : states_) {
        s->enabled = false;
        s->weight = 0;
        s->fadeSpeed_ = 0;
    }
    target->enabled = true;
    target->weight = 1;
    target->fadeTarget_ = 1;
    target->SetTime(0);
    return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float fade) {
    AnimationState* target = Find(name);
    if (!target) return false;
    if (fade <= 0) return Play(name);
    for (auto& s : states_) {
        if (s.get() == target || !s->enabled) continue;
        s->fadeTarget_ = 0;
        s->fadeSpeed_ = 1 / fade;
    }
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0;
        target->SetTime(0);
    }
    target->fadeTarget_ = 1;
    target->fadeSpeed_ = 1 / fade;
    return true;
}

void ClipPlayer::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->weight = 0;
        s->SetTime(0);
    }
}

void ClipPlayer::Stop(const std::string& name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->weight = 0;
        s->SetTime(0);
    }
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    AnimationState* s = Find(name);
    return s && s->enabled;
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void ClipPlayer::Advance(GameObject& object, float dt) {
    struct Due {
        float at;
        AnimationEvent event;
    };
    std::vector<Due> due;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled) continue;
        float length = s.length();
        float from = s.time;
        bool fromInclusive = s.fresh_;
        s.fresh_ = false;
        float to = from + dt * std::max(0.0f, s.speed);
        bool ends = false;
        if (s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever) {
            if (to >= length) {
                to = length;
                ends = s.wrapMode == WrapMode::Once;
            }
        }
        s.time = to;
        // Events in (from, to], each once per pass through the clip.
        if (s.clip && !s.clip->events.empty()) {
            bool looping = (s.wrapMode == WrapMode::Loop || s.wrapMode == WrapMode::PingPong) && length > 0;
            int firstPass = looping ? int(std::floor(from / length)) : 0;
            int lastPass = looping ? int(std::floor(to / length)) : 0;
            for (int k = firstPass; k <= lastPass; ++k)
                for (const AnimationEvent& e : s.clip->events) {
                    float at = e.time + (looping ? k * length : 0);
                    if ((at > from || (fromInclusive && at == from)) && at <= to)
                        due.push_back({at - from, e});
                }
        }
        if (s.fadeSpeed_ > 0) {
            float step = s.fadeSpeed_ * dt;
            s.weight = s.fadeTarget_ > s.weight ? std::min(s.fadeTarget_, s.weight + step)
                                                : std::max(s.fadeTarget_, s.weight - step);
            if (s.weight == s.fadeTarget_) s.fadeSpeed_ = 0;
            if (s.weight <= 0 && s.fadeTarget_ <= 0) s.enabled = false;
        }
        if (ends) {
            // The last frame is applied below before the clip stops.
            s.fadeSpeed_ = -1;
        }
    }
    Sample(object);
    for (auto& s : states_)
        if (s->fadeSpeed_ < 0) {
            s->fadeSpeed_ = 0;
            s->enabled = false;
        }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    for (const Due& d : due) AnimationEvents::Dispatch(object, d.event);
}

void ClipPlayer::Sample(GameObject& object) const {
    // One sum per animated property across the playing clips, blended by weight. A clip animates a handful
    // of properties, so a flat list searched in order beats a map, and keeps a frame free of allocations
    // once the list has grown to the clips' size.
    struct Sum {
        const std::string* path = nullptr;
        const std::string* property = nullptr;
        GameObject* target = nullptr;
        float value = 0, weight = 0;
    };
    thread_local std::vector<Sum> sums;
    sums.clear();
    for (const auto& sp : states_) {
        const AnimationState& s = *sp;
        if (!s.enabled || s.weight <= 0 || !s.clip) continue;
        float t = WrapTime(s.time, s.length(), s.wrapMode);
        for (const CurveBinding& b : s.clip->curves) {
            auto it = std::find_if(sums.begin(), sums.end(), [&](const Sum& x) {
                return (x.path == &b.path || *x.path == b.path) &&
                       (x.property == &b.property || *x.property == b.property);
            });
            if (it == sums.end()) {
                Transform* tr = b.path.empty() ? &object.transform() : object.transform().Find(b.path);
                sums.push_back({&b.path, &b.property, tr ? &tr->gameObject() : nullptr});
                it = sums.end() - 1;
            }
            it->value += s.weight * b.curve.Evaluate(t);
            it->weight += s.weight;
        }
    }
    // Set in a fixed order (path, then property), as the blended result must not depend on clip order.
    std::sort(sums.begin(), sums.end(), [](const Sum& a, const Sum& b) {
        return std::tie(*a.path, *a.property) < std::tie(*b.path, *b.property);
    });
    for (const Sum& sum : sums)
        if (sum.target && sum.weight > 0)
            PropertyBindings::Set(*sum.target, *sum.property, sum.value / sum.weight);
}

}  // namespace engine
