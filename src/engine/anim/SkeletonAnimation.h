// The skeletal-animation player: animations per track with queues, start, completion, end and custom-event
// callbacks, skins, and re-initialisation from skeleton data (see SkeletonData.h for the data).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One animation on a track. Callbacks set on an entry run for it alone; callbacks on the component run for
// every entry. Start runs on the first update the entry is current; Complete at the end of each loop
// (once for a non-looping entry); End when the entry is replaced, cleared or followed by a queued one.
class TrackEntry {
public:
    std::string animationName;
    int trackIndex = 0;
    bool loop = false;
    float delay = 0;      // seconds after the previous entry started (queued entries)
    float trackTime = 0;  // seconds played, growing over loops
    float timeScale = 1;

    float AnimationEnd() const { return data_ ? data_->duration : 0; }  // the animation's length
    // Time inside the animation (wrapped for loops, held at the end otherwise).
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= AnimationEnd(); }
    void SetTrackTime(float t);  // 0 rewinds

    std::function<void(TrackEntry&)> Start, Complete, End;
    std::function<void(TrackEntry&, const SkeletonEvent&)> Event;

private:
    friend class SkeletonAnimation;
    const SkeletonAnimationData* data_ = nullptr;
    bool started_ = false;
    bool fresh_ = true;
    float startAt_ = 0;  // queued: the previous entry's track time at which this one starts
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class SkeletonAnimation : public Component {
public:
    float timeScale = 1;
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

    SkeletonAnimation() = default;
    // A copy gets the data and settings, not the tracks.
    SkeletonAnimation(const SkeletonAnimation& o)
        : Component(o),
          timeScale(o.timeScale),
          data_(o.data_),
          skin_(o.skin_),
          startAnimation_(o.startAnimation_),
          startLoop_(o.startLoop_) {}

    // New data: the next Initialize (or the next update) sets up the skeleton from it.
    void SetSkeletonData(SkeletonDataPtr data);
    const SkeletonDataPtr& skeletonData() const { return data_; }
    // Clears every track, puts the bones back in their setup pose (captured afresh when `overwrite`) and
    // applies the default skin, or the one set before.
    void Initialize(bool overwrite = true);
    bool valid() const { return data_ != nullptr; }

    // Replaces the track's current and queued entries (their End runs). Null with an error log when the
    // animation is unknown.
    TrackEntryPtr SetAnimation(int track, const std::string& animation, bool loop);
    // Queues after the track's last entry: it starts `delay` seconds after that one started, or with
    // delay <= 0 when it completes (plus delay). On an empty track it is the current entry after delay.
    TrackEntryPtr AddAnimation(int track, const std::string& animation, bool loop, float delay);
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // The current entry of the track from its start again.
    void Rewind(int track = 0);

    // Shows the skin's attachments and hides the other skins'. False when the data has no such skin.
    bool SetSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }

    // Advances every track by `delta` seconds (times timeScale) and applies the pose.
    void Advance(float delta);

    // Fields: "skeletonData" (a registered data's name), "animation" and "loop" (started at Start),
    // "skin", "timeScale".
    void ReadFields(const Value& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    struct Setup {
        glm::vec3 position, scale;
        float angle;
    };
    TrackEntryPtr makeEntry(int track, const std::string& animation, bool loop);
    void fireStart(TrackEntry& e);
    void fireEnd(TrackEntry& e);
    void advanceEntry(TrackEntry& e, float dt);
    void apply();
    void ensureInitialized();
    bool buildParts();

    SkeletonDataPtr data_;
    std::string skin_;
    std::string startAnimation_;
    bool startLoop_ = true;
    bool initialized_ = false;
    std::map<int, Track> tracks_;
    std::map<std::string, Setup> setup_;
    Ref<GameObject> parts_;  // the drawn pieces built from the data's parts
};

// The same player inside an interface panel (its bones are widgets).
class SkeletonGraphic : public SkeletonAnimation {};

}  // namespace engine
