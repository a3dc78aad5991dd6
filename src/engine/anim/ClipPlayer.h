// The playback of named clips on one object: times, wrap modes, cross-fade weights, blended sampling and
// events. The Animation and Animator components are built on it.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// The fields a playing frame reads come first, side by side; the name, read only by lookups, last.
class AnimationState {
public:
    AnimationClipPtr clip;
    float time = 0;  // seconds since the start, growing over loops
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode = WrapMode::Once;
    bool enabled = false;  // written by the player only (Play, CrossFade, Stop, an end or fade-out)

private:
    friend class ClipPlayer;
    bool fresh_ = true;  // events at the start time still to fire
    float fadeTarget_ = 1;
    float fadeSpeed_ = 0;  // weight per second; 0: no fade running
    // While bound: the clip bound and its curves' channels, `slotCount_` of the player's slots from
    // `slotBegin_`.
    mutable const AnimationClip* boundClip_ = nullptr;
    mutable int slotBegin_ = 0, slotCount_ = 0;

public:
    std::string name;

    float length() const { return clip ? clip->length : 0; }
    // Time over length; past 1 after loops.
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(float t) { SetTime(t * length()); }
    void SetTime(float t);
};

class ClipPlayer {
public:
    ClipPlayer() = default;
    // A copy has the same clips, none of them playing.
    ClipPlayer(const ClipPlayer& other);
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    AnimationState* Add(AnimationClipPtr clip, std::string name = {});
    AnimationState* Find(const std::string& name) const;
    int StateCount() const { return states_; }

    // Starts the named clip from its beginning at full weight and stops every other. False when unknown.
    bool Play(const std::string& name);
    // Fades the named clip in (from the start unless it is playing) and every other out over `fade`
    // seconds; they stop when their weight reaches 0.
    bool CrossFade(const std::string& name, float fade);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool IsPlaying() const;

    // Advances `dt` seconds: times, weights, the pose of `object`, then the events passed. While no
    // frame is drawn (FramesDrawn), times, weights, events and ends stay exact but the pose of a player
    // that moves only transforms is left out; interface properties are still written, and an explicit
    // Sample still applies the pose. Such a player also holds back frames that can change nothing but
    // its times (no event, end or fade due) and applies them, each as its own step, before anything
    // reads or changes it and before the next frame that can. A player with no clip playing writes
    // nothing, and holds its frames back whatever it animates.
    // With an `owner` (the component whose Update advances the player) the held-back frames are not even
    // visited: the owner's world leaves out its Updates for them and the player counts them afterwards.
    void Advance(GameObject& object, float dt, Component* owner = nullptr);
    // Applies the current pose without advancing.
    void Sample(GameObject& object) const;

private:
    // One animated property of one target, shared by every clip that animates it; its blended value is
    // summed here during a sample.
    struct Channel {
        int target = -1;  // into targets_; -1: the path finds nothing
        const PropertyBinding* binding = nullptr;
        float value = 0, weight = 0;
    };
    // An object the clips animate, with the Euler angles last written to it, so that an angle curve is
    // sampled as angles and the rotation is read back only when something else has changed it.
    struct Target {
        Transform* transform = nullptr;
        Ref<GameObject> object;  // expires with it: a new object at the same address is another target
        glm::quat written{1, 0, 0, 0};
        glm::vec3 euler{0};
        bool haveEuler = false;
    };
    // A vector whose first N elements live in place: a figure part plays a clip or two at a time.
    template <class T, int N>
    class Few {
    public:
        int size() const { return size_; }
        bool empty() const { return size_ == 0; }
        T* data() { return size_ <= N ? inline_ : more_.data(); }
        const T* data() const { return size_ <= N ? inline_ : more_.data(); }
        T* begin() { return data(); }
        T* end() { return data() + size_; }
        const T* begin() const { return data(); }
        const T* end() const { return data() + size_; }
        void clear() {
            for (int i = 0; i < std::min(size_, N); ++i) inline_[i] = T{};
            more_.clear();
            size_ = 0;
        }
        void push_back(T v) {
            if (size_ < N) {
                inline_[size_] = std::move(v);
            } else {
                if (size_ == N)
                    more_.assign(std::make_move_iterator(inline_), std::make_move_iterator(inline_ + N));
                more_.push_back(std::move(v));
            }
            ++size_;
        }

    private:
        int size_ = 0;
        T inline_[N]{};
        std::vector<T> more_;  // all of them, once more than N
    };

    // Curves bound to channels once: again only when another object is sampled, a state's clip or its
    // curves change, or (for clips with paths) the object tree changed.
    bool boundTo(const GameObject& object) const;
    // After a change of the object tree: whether every path still finds the object it found (or still
    // finds none), so the channels stand as bound.
    bool pathsStillFind(const GameObject& object) const;
    void bind(GameObject& object) const;

    // The enabled states in the order added: the frame's passes visit only these. Rebuilt
    // whenever the player enables or stops a state (nothing else writes `enabled`).
    void refreshPlaying();
    // Applies the held-back frames; settle() also stops holding any back until the next Advance, for
    // callers that may change a state.
    void catchUp() const;
    void settle() const {
        catchUp();
        holdable_ = 0;
        endSkip();
    }
    // Counts the owner's left-out updates as held-back frames; endSkip also calls it again from now on.
    void takeSkipped() const;
    void endSkip() const;
    // How many frames of `dt` after this one can pass with no event, end or fade: 0 when any is near.
    int holdableFrames(float dt) const;

    // The states in the order added; the first few live in the player itself, so that a frame of the
    // common figure (one or two clips playing among the first added) reads no other memory for them.
    static constexpr int kInlineStates = 2;
    AnimationState& state(int i) const {
        return i < kInlineStates ? inline_[i] : *more_[size_t(i - kInlineStates)];
    }

    // What a frame reads comes first, so that it shares the owner's first lines (which the update pass
    // fetches ahead): the counters, the playing list and the first states.
    mutable int held_ = 0;      // frames of `heldDt_` advanced but not yet applied to the states
    mutable int holdable_ = 0;  // frames that may still be held back
    float heldDt_ = 0;
    mutable int skipTaken_ = 0;  // of its skipped updates, those counted into held_ already
    mutable Component* owner_ = nullptr;
    mutable bool skipping_ = false;        // the owner skips updates for the frames that may be held back
    mutable bool customChannels_ = false;  // some bound channel goes through a property setter
    mutable bool usesPaths_ = false;
    int states_ = 0;
    mutable int boundStates_ = -1;  // how many states the channels were bound for; -1: never bound
    Few<int, 4> playing_;
    mutable const GameObject* boundObject_ = nullptr;
    mutable AnimationState inline_[kInlineStates];
    mutable std::vector<Channel> channels_;
    mutable std::vector<int> slots_;  // per state, per curve: the channel (see AnimationState::slotBegin_)
    mutable std::vector<Target> targets_;
    mutable unsigned long long boundEpoch_ = 0;
    std::vector<std::unique_ptr<AnimationState>> more_;
    // Each path of the bound curves, in the channels' order, with its target (-1: none).
    mutable std::vector<std::pair<std::string, int>> paths_;
};

// The sample time inside the clip for a running time under a wrap mode.
float WrapTime(float time, float length, WrapMode mode);

}  // namespace engine
