// Clip playback: wrap modes, cross-fades, blended sampling and events fired once per pass.
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/app/FramesDrawn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyEpoch.h"
#include "engine/scene/Transform.h"

namespace engine {

void AnimationState::SetTime(float t) {
    time = std::max(0.0f, t);
    fresh_ = true;
}

void ClipPlayer::refreshPlaying() {
    playing_.clear();
    for (int i = 0; i < states_; ++i)
        if (state(i).enabled) playing_.push_back(i);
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
    for (int i = 0; i < other.states_; ++i) {
        const AnimationState& s = other.state(i);
        if (AnimationState* copy = Add(s.clip, s.name)) {
            copy->speed = s.speed;
            copy->wrapMode = s.wrapMode;
        }
    }
}

AnimationState* ClipPlayer::Add(AnimationClipPtr clip, std::string name) {
    if (!clip) return nullptr;
    settle();
    if (name.empty()) name = clip->name;
    AnimationState* s = Find(name);
    if (!s) {
        if (states_ >= kInlineStates) more_.push_back(std::make_unique<AnimationState>());
        s = &state(states_++);
    }
    s->name = std::move(name);
    s->wrapMode = clip->wrapMode;
    s->clip = std::move(clip);
    return s;
}

AnimationState* ClipPlayer::Find(const std::string& name) const {
    settle();  // the caller may read or write the state it gets
    for (int i = 0; i < states_; ++i)
        if (AnimationState& s = state(i); s.name == name) return &s;
    return nullptr;
}

bool ClipPlayer::Play(const std::string& name) {
    AnimationState* target = Find(name);
    if (!target) return false;
    for (int i = 0; i < states_; ++i) {
        AnimationState& s = state(i);
        s.enabled = false;
        s.weight = 0;
        s.fadeSpeed_ = 0;
    }
    target->enabled = true;
    target->weight = 1;
    target->fadeTarget_ = 1;
    target->SetTime(0);
    refreshPlaying();
    return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float fade) {
    AnimationState* target = Find(name);
    if (!target) return false;
    if (fade <= 0) return Play(name);
    for (int i = 0; i < states_; ++i) {
        AnimationState& s = state(i);
        if (&s == target || !s.enabled) continue;
        s.fadeTarget_ = 0;
        s.fadeSpeed_ = 1 / fade;
    }
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0;
        target->SetTime(0);
    }
    target->fadeTarget_ = 1;
    target->fadeSpeed_ = 1 / fade;
    refreshPlaying();
    return true;
}

void ClipPlayer::Stop() {
    settle();
    for (int i = 0; i < states_; ++i) {
        AnimationState& s = state(i);
        s.enabled = false;
        s.weight = 0;
        s.SetTime(0);
    }
    playing_.clear();
}

void ClipPlayer::Stop(const std::string& name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->weight = 0;
        s->SetTime(0);
        refreshPlaying();
    }
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    // Held-back frames never start or stop a state: no need to apply them for this.
    for (int i = 0; i < states_; ++i)
        if (const AnimationState& s = state(i); s.name == name) return s.enabled;
    return false;
}

bool ClipPlayer::IsPlaying() const {
    catchUp();
    return !playing_.empty();
}

void ClipPlayer::takeSkipped() const {
    if (!skipping_) return;
    const int skipped = owner_->SkippedUpdates();
    held_ += skipped - skipTaken_;
    holdable_ -= skipped - skipTaken_;
    skipTaken_ = skipped;
}

void ClipPlayer::endSkip() const {
    if (!skipping_) return;
    takeSkipped();
    skipping_ = false;
    owner_->ResumeUpdates();
}

void ClipPlayer::catchUp() const {
    takeSkipped();
    if (held_ == 0) return;
    const int frames = held_;
    held_ = 0;
    // The same float steps as Advance, frame by frame, so the times come out bit for bit; nothing but
    // the times can change over these frames.
    for (int i : playing_) {
        AnimationState& s = state(i);
        s.fresh_ = false;
        const float length = s.length();
        const bool clamps = s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever;
        for (int f = 0; f < frames; ++f) {
            float to = s.time + heldDt_ * std::max(0.0f, s.speed);
            if (clamps && to >= length) to = length;
            s.time = to;
        }
    }
}

int ClipPlayer::holdableFrames(float dt) const {
    constexpr int kMost = 1 << 16;
    if (FramesDrawn()) return 0;
    // With nothing playing there is no pose to write, interface properties included: an idle label's
    // animator holds its frames like any other.
    if (playing_.empty()) return kMost;
    if (customChannels_) return 0;
    int frames = kMost;
    for (int i : playing_) {
        const AnimationState& s = state(i);
        if (s.fadeSpeed_ != 0 || s.fresh_) return 0;
        const float length = s.length();
        const float inc = dt * std::max(0.0f, s.speed);
        // The first time at which a frame would fire an event or end the clip.
        float due = s.wrapMode == WrapMode::Once ? length : INFINITY;
        if (s.clip && !s.clip->events.empty()) {
            const bool looping =
                (s.wrapMode == WrapMode::Loop || s.wrapMode == WrapMode::PingPong) && length > 0;
            const int pass = looping ? int(std::floor(s.time / length)) : 0;
            for (int k = pass; k <= pass + (looping ? 2 : 0); ++k)
                for (const AnimationEvent& e : s.clip->events) {
                    const float at = e.time + (looping ? k * length : 0);
                    if (at > s.time) due = std::min(due, at);
                }
        }
        if (!std::isfinite(due) || inc <= 0) continue;
        // Each step adds `inc` and rounds by at most half a unit in the last place of the time.
        const double step = double(inc) + double(std::nextafter(due, INFINITY) - due);
        const double room = (double(due) - double(s.time)) / step - 1;
        if (room < 1) return 0;
        frames = std::min(frames, room >= kMost ? kMost : int(room));
    }
    return frames;
}

void ClipPlayer::Advance(GameObject& object, float dt, Component* owner) {
    endSkip();  // being called, the owner's skip is over: its left-out updates were held-back frames
    owner_ = owner;
    // Asks the owner's world to leave out the updates of the frames that may still be held back.
    auto skipAhead = [this] {
        if (!owner_ || holdable_ <= 0) return;
        owner_->SkipUpdates(holdable_);
        skipping_ = owner_->updatesSkipping();
        skipTaken_ = 0;
    };
    if (holdable_ > 0 && dt == heldDt_ && !FramesDrawn()) {
        --holdable_;
        ++held_;
        skipAhead();
        return;
    }
    catchUp();
    struct Due {
        float at;
        AnimationEvent event;
    };
    std::vector<Due> due;
    bool stopped = false;
    for (int i : playing_) {
        AnimationState& s = state(i);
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
            if (s.weight <= 0 && s.fadeTarget_ <= 0) {
                s.enabled = false;
                stopped = true;
            }
        }
        if (ends) {
            // The last frame is applied below before the clip stops.
            s.fadeSpeed_ = -1;
        }
    }
    if (playing_.empty()) {
        // Nothing to sample or bind for: an idle player is left as it is until a clip starts.
    } else if (FramesDrawn()) {
        Sample(object);
    } else {
        // Nobody sees the pose: of a player that moves only transforms (figure parts) it is left out.
        // Times, weights, events and ends above and below stay as they are; an explicit Sample still
        // applies the pose, and interface properties (through their setters) are still written.
        if (!boundTo(object)) bind(object);
        if (customChannels_) Sample(object);
    }
    for (int i : playing_)
        if (AnimationState* s = &state(i); s->fadeSpeed_ < 0) {
            s->fadeSpeed_ = 0;
            s->enabled = false;
            stopped = true;
        }
    if (stopped) refreshPlaying();
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    heldDt_ = dt;
    holdable_ = due.empty() ? holdableFrames(dt) : 0;
    for (const Due& d : due) AnimationEvents::Dispatch(object, d.event);
    skipAhead();
}

bool ClipPlayer::boundTo(const GameObject& object) const {
    if (boundObject_ != &object || boundStates_ != states_) return false;
    if (usesPaths_ && boundEpoch_ != HierarchyEpoch()) {
        if (!pathsStillFind(object)) return false;
        boundEpoch_ = HierarchyEpoch();
    }
    // Only the clips that will be sampled: one that is not playing is checked when it starts.
    for (int i : playing_) {
        const AnimationState& s = state(i);
        if (s.weight <= 0 || !s.clip) continue;
        if (s.boundClip_ != s.clip.get() || size_t(s.slotCount_) != s.clip->curves.size()) return false;
    }
    return true;
}

bool ClipPlayer::pathsStillFind(const GameObject& object) const {
    for (const auto& [path, target] : paths_) {
        const Transform* t = path.empty() ? &object.transform() : object.transform().Find(path);
        if (target < 0) {
            if (t) return false;
            continue;
        }
        const Target& tg = targets_[size_t(target)];
        if (t != tg.transform || tg.object.get() != &t->gameObject()) return false;
    }
    return true;
}

void ClipPlayer::bind(GameObject& object) const {
    channels_.clear();
    targets_.clear();
    slots_.clear();
    boundStates_ = states_;
    boundObject_ = &object;
    boundEpoch_ = HierarchyEpoch();
    usesPaths_ = false;
    customChannels_ = false;
    // Channels in a fixed order (path, then property), as the blended result must not depend on clip
    // order; the same path and property in two clips is one channel.
    struct Key {
        const std::string* path;
        const std::string* property;
    };
    std::vector<Key> keys;
    for (int i = 0; i < states_; ++i)
        if (const AnimationState& s = state(i); s.clip)
            for (const CurveBinding& b : s.clip->curves) keys.push_back({&b.path, &b.property});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::tie(*a.path, *a.property) < std::tie(*b.path, *b.property);
    });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Key& a, const Key& b) {
                               return *a.path == *b.path && *a.property == *b.property;
                           }),
               keys.end());
    std::vector<std::pair<const std::string*, int>> paths;  // path to target, in the sorted order
    for (const Key& k : keys) {
        if (paths.empty() || *paths.back().first != *k.path) {
            if (!k.path->empty()) usesPaths_ = true;
            Transform* t = k.path->empty() ? &object.transform() : object.transform().Find(*k.path);
            int target = -1;
            if (t) {
                target = int(targets_.size());
                targets_.push_back({t, &t->gameObject()});
            }
            paths.push_back({k.path, target});
        }
        const PropertyBinding* binding = PropertyBindings::Resolve(*k.property);
        if (!binding) PropertyBindings::Set(object, *k.property, 0);  // logs the unknown name once
        if (binding && binding->kind == PropertyKind::Custom) customChannels_ = true;
        channels_.push_back({paths.back().second, binding});
    }
    paths_.clear();
    for (const auto& [path, target] : paths) paths_.emplace_back(*path, target);
    auto channelOf = [&](const CurveBinding& b) {
        auto it = std::lower_bound(keys.begin(), keys.end(), b, [](const Key& k, const CurveBinding& c) {
            return std::tie(*k.path, *k.property) < std::tie(c.path, c.property);
        });
        return int(it - keys.begin());
    };
    for (int i = 0; i < states_; ++i) {
        const AnimationState& s = state(i);
        const AnimationClip* clip = s.clip.get();
        s.boundClip_ = clip;
        s.slotBegin_ = int(slots_.size());
        if (clip)
            for (const CurveBinding& b : clip->curves) slots_.push_back(channelOf(b));
        s.slotCount_ = int(slots_.size()) - s.slotBegin_;
    }
}

void ClipPlayer::Sample(GameObject& object) const {
    catchUp();
    // With no clip playing nothing is written: binding (again after any change of the object tree) would
    // be work for nothing.
    if (playing_.empty()) return;
    // One sum per animated property across the playing clips, blended by weight, written through the
    // channels the curves were bound to. A frame is free of allocations and name lookups once bound.
    if (!boundTo(object)) bind(object);
    for (Channel& c : channels_) c.value = c.weight = 0;
    bool any = false;
    for (int i : playing_) {
        const AnimationState& s = state(i);
        if (s.weight <= 0 || !s.clip) continue;
        float t = WrapTime(s.time, s.length(), s.wrapMode);
        const int* slots = slots_.data() + s.slotBegin_;
        const std::vector<CurveBinding>& curves = s.clip->curves;
        for (size_t k = 0; k < curves.size(); ++k) {
            Channel& c = channels_[size_t(slots[k])];
            c.value += s.weight * curves[k].curve.Evaluate(t);
            c.weight += s.weight;
        }
        any = true;
    }
    if (!any) return;
    // Channels of one target are side by side: each vector of the transform is written once.
    for (size_t i = 0; i < channels_.size();) {
        const int target = channels_[i].target;
        size_t end = i;
        while (end < channels_.size() && channels_[end].target == target) ++end;
        if (target < 0) {
            i = end;
            continue;
        }
        Target& tg = targets_[size_t(target)];
        Transform& tr = *tg.transform;
        glm::vec3 position = tr.localPosition(), scale = tr.localScale();
        bool movePosition = false, moveScale = false, turn = false;
        for (; i < end; ++i) {
            const Channel& c = channels_[i];
            if (c.weight <= 0 || !c.binding) continue;
            const float v = c.value / c.weight;
            switch (c.binding->kind) {
                case PropertyKind::LocalPosition:
                    position[c.binding->axis] = v;
                    movePosition = true;
                    break;
                case PropertyKind::LocalScale:
                    scale[c.binding->axis] = v;
                    moveScale = true;
                    break;
                case PropertyKind::LocalEulerAngles:
                    if (!turn && (!tg.haveEuler || tr.localRotation() != tg.written))
                        tg.euler = QuatToEuler(tr.localRotation());
                    tg.euler[c.binding->axis] = v;
                    turn = true;
                    break;
                case PropertyKind::Custom:
                    c.binding->set(tr.gameObject(), v);
                    break;
            }
        }
        if (turn) {
            tg.written = EulerToQuat(tg.euler);
            tg.haveEuler = true;
            tr.SetLocalRotation(tg.written);
        }
        if (movePosition) tr.SetLocalPosition(position);
        if (moveScale) tr.SetLocalScale(scale);
    }
}

}  // namespace engine
