// Tracks, queues and callbacks of the skeletal-animation player, and the pose it puts on the bones.
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/PrefabTemplate.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A loop wraps: with a length of 1, trackTime 2.5 gives 0.5 and exactly 2.0 gives 0. A non-looping
// entry stays at its length once past it. A length of zero returns early, since fmod by zero has
// no usable result. A negative trackTime, meaning an entry still in its delay, is not clamped
// here; apply() skips such entries.
float TrackEntry::AnimationTime() const {
    float end = AnimationEnd();
    if (end <= 0) return 0;
    return loop ? std::fmod(trackTime, end) : std::min(trackTime, end);
}

// A negative time becomes 0, which also ends any delay the entry was still waiting out. Setting
// fresh_ makes the next advance include events lying exactly at the new time, so a rewind fires
// the events at 0 again. started_ is left alone, so Start does not run a second time.
void TrackEntry::SetTrackTime(float t) {
    trackTime = std::max(0.0f, t);
    fresh_ = true;
}

// Only marks the skeleton as out of date. Tracks, bones and parts keep their old state until
// Initialize runs, either directly or through the next call that needs the skeleton ready.
void SkeletonAnimation::SetSkeletonData(SkeletonDataPtr data) {
    data_ = std::move(data);
    initialized_ = false;
}

void SkeletonAnimation::ensureInitialized() {
    if (!initialized_) Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    ClearTracks();
    // Back to the setup pose first, so a re-initialise starts from where the skeleton was made.
    for (auto& [bone, s] : setup_)
        if (Transform* t = transform().FindDeep(bone)) {
            t->SetLocalPosition(s.position);
            t->SetLocalScale(s.scale);
            glm::vec3 e = t->localEulerAngles();
            // Only the z angle belongs to the setup pose, so x and y keep whatever the bone has
            // now.
            t->SetLocalEulerAngles({e.x, e.y, s.angle});
        }
    // Set even when there is no data, so that ensureInitialized() does not repeat this work on
    // every update; SetSkeletonData clears it again.
    initialized_ = true;
    // Poses captured from the former pieces would be wrong for the new ones, so a change of pieces
    // forces a fresh capture even if the caller asked to keep the old one.
    if (buildParts()) overwrite = true;
    if (!data_) return;
    if (overwrite || setup_.empty()) {
        setup_.clear();
        // The bone list in the data is optional, so bones that only appear in an animation's
        // timelines are added too. apply() ignores a bone that has no setup entry.
        std::set<std::string> bones(data_->bones.begin(), data_->bones.end());
        for (const auto& [name, a] : data_->animations)
            for (const BoneTimeline& tl : a.bones) bones.insert(tl.bone);
        for (const std::string& bone : bones)
            if (Transform* t = transform().FindDeep(bone))
                setup_[bone] = {t->localPosition(), t->localScale(), t->localEulerAngles().z};
    }
    // A skin chosen earlier survives new data if that data also has it; otherwise the default
    // takes over, and SetSkin then stores it in skin_.
    std::string skin = !skin_.empty() && data_->skins.count(skin_) ? skin_ : data_->defaultSkin;
    if (!skin.empty()) SetSkin(skin);
}

namespace {

constexpr std::string_view kPartsSuffix = "_Parts";

bool IsParts(const std::string& name) {
    return name.size() >= kPartsSuffix.size() && name.ends_with(kPartsSuffix);
}

}  // namespace

// True when the drawn pieces changed, so that the setup pose is captured from the new ones.
bool SkeletonAnimation::buildParts() {
    const assets::PrefabTemplate* want = data_ ? data_->parts.get() : nullptr;
    if (GameObject* have = parts_.get()) {
        if (want && have->name() == want->Name()) return false;
        DestroyImmediate(have);
        parts_ = nullptr;
    } else {
        // A copied tree brings the pieces along: adopt them, and drop pieces of other data.
        std::vector<GameObject*> stale;
        // Only children with the parts suffix are considered, so other children of the object are
        // never removed here. The unwanted ones are collected first and destroyed after the loop,
        // because destroying them inside it would disturb the child indices being walked.
        for (int i = 0; i < transform().childCount(); ++i) {
            GameObject& child = transform().GetChild(i)->gameObject();
            if (!IsParts(child.name())) continue;
            if (want && !parts_ && child.name() == want->Name())
                parts_ = &child;
            else
                stale.push_back(&child);
        }
        for (GameObject* g : stale) DestroyImmediate(g);
        if (parts_) return !stale.empty();
        if (!want) return !stale.empty();
    }
    if (!want) return true;
    GameObject* built = Instantiate(want->Root(), &transform());
    if (!built) return true;
    // The instance takes the template's name because later calls recognise the pieces by it.
    built->SetName(want->Name());
    // Drawn at one design size, scaled to fit the rectangle the panel gives the skeleton.
    auto* host = gameObject().GetComponent<RectTransform>();
    auto* rt = built->GetComponent<RectTransform>();
    if (host && rt && rt->sizeDelta.x > 0 && rt->sizeDelta.y > 0) {
        glm::vec2 size = host->ComputedSize();
        // The smaller ratio keeps the whole drawing inside the host without distortion: a 200 by
        // 100 design in a 100 by 100 host gives min(0.5, 1) = 0.5. If the host has no size yet,
        // the built scale is left as it is.
        float fit = std::min(size.x / rt->sizeDelta.x, size.y / rt->sizeDelta.y);
        if (fit > 0) built->transform().SetLocalScale({fit, fit, 1});
    }
    parts_ = built;
    return true;
}

TrackEntryPtr SkeletonAnimation::makeEntry(int track, const std::string& animation, bool loop) {
    // Must come before the entry is stored on a track: Initialize clears all tracks and would
    // throw the new entry away.
    ensureInitialized();
    const SkeletonAnimationData* a = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!a) {
        log::Error("skeleton: {} has no animation {}", gameObject().name(), animation);
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->animationName = animation;
    e->trackIndex = track;
    e->loop = loop;
    // The entry borrows a pointer into the data's animation map and does not own it, so it is
    // usable only while that SkeletonData is alive.
    e->data_ = a;
    return e;
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
    // The entry is made before the track is cleared, so an unknown animation name leaves the track
    // playing as it was.
    auto e = makeEntry(track, animation, loop);
    if (!e) return nullptr;
    ClearTrack(track);
    tracks_[track].current = e;
    return e;
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, const std::string& animation, bool loop,
                                              float delay) {
    auto e = makeEntry(track, animation, loop);
    if (!e) return nullptr;
    e->delay = delay;
    Track& t = tracks_[track];
    // The new entry follows the last queued one, or the current one when the queue is empty;
    // startAt_ is measured on that predecessor's trackTime.
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        // Nothing to follow: it waits `delay` seconds as the current entry.
        e->trackTime = -std::max(0.0f, delay);
        t.current = e;
        return e;
    }
    // After an animation of 1.5 seconds, delay -0.5 gives 1.0, delay 0 gives 1.5 and delay 2 gives
    // 2.0. Behind a looping entry, delay 0 means the end of its first loop; if that has already
    // passed, the switch happens on the next advance.
    e->startAt_ = delay <= 0 ? std::max(0.0f, last->AnimationEnd() + delay) : delay;
    t.queue.push_back(e);
    return e;
}

TrackEntryPtr SkeletonAnimation::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

void SkeletonAnimation::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    // The track is moved out and erased before any End callback runs. A callback therefore sees an
    // empty track and may start a new animation on it, while the local copy keeps the old entries
    // alive. Queued entries get End as well, even though they never started.
    Track t = std::move(it->second);
    tracks_.erase(it);
    if (t.current) fireEnd(*t.current);
    for (auto& q : t.queue) fireEnd(*q);
}

// Starts from the first track again each time, because an End callback may change the map and
// invalidate an iterator.
void SkeletonAnimation::ClearTracks() {
    while (!tracks_.empty()) ClearTrack(tracks_.begin()->first);
}

void SkeletonAnimation::Rewind(int track) {
    if (auto e = GetCurrent(track)) e->SetTrackTime(0);
}

bool SkeletonAnimation::SetSkin(const std::string& skin) {
    if (!data_ || !data_->skins.count(skin)) {
        log::Error("skeleton: {} has no skin {}", gameObject().name(), skin);
        return false;
    }
    skin_ = skin;
    const auto& shown = data_->skins.at(skin);
    // Visits the attachments of every skin, not just the chosen one, so pieces of the previous
    // skin get hidden. An attachment shared by two skins is tested against the chosen list each
    // time and gets the same answer. Objects that no skin names are untouched.
    for (const auto& [name, attachments] : data_->skins)
        for (const std::string& a : attachments)
            if (Transform* t = transform().FindDeep(a))
                t->gameObject().SetActive(std::find(shown.begin(), shown.end(), a) != shown.end());
    return true;
}

void SkeletonAnimation::fireStart(TrackEntry& e) {
    e.started_ = true;
    if (e.Start) e.Start(e);
    if (onStart) onStart(e);
}

void SkeletonAnimation::fireEnd(TrackEntry& e) {
    if (e.End) e.End(e);
    if (onEnd) onEnd(e);
}

// Moves one entry forward by dt, already scaled by the caller, and fires what lies between the old
// and the new time. The interval excludes its start, so an event that fired at the end of one step
// is not fired again by the next; a fresh entry includes it, or events at time 0 would be lost.
void SkeletonAnimation::advanceEntry(TrackEntry& e, float dt) {
    float from = e.trackTime, to = from + dt;
    bool inclusive = e.fresh_;
    e.fresh_ = false;
    e.trackTime = to;
    if (to < 0) return;  // still in its delay
    // The delay ends within this step: from -0.2 with dt 0.5, playback covers 0 to 0.3. fresh_ was
    // already cleared while waiting, so the start has to be made inclusive again here.
    if (from < 0) {
        from = 0;
        inclusive = true;
    }
    if (!e.started_) fireStart(e);
    float end = e.AnimationEnd();
    // Events and completions in (from, to], in time order, once per loop.
    int first = e.loop && end > 0 ? int(std::floor(from / end)) : 0;
    int last = e.loop && end > 0 ? int(std::floor(to / end)) : 0;
    for (int k = first; k <= last; ++k) {
        float base = e.loop ? k * end : 0;
        for (const SkeletonEventData& ev : e.data_->events) {
            float at = base + ev.time;
            if ((at > from || (inclusive && at == from)) && at <= to) {
                SkeletonEvent out{ev.name, ev.time, ev.intValue, ev.floatValue, ev.stringValue};
                if (e.Event) e.Event(e, out);
                if (onEvent) onEvent(e, out);
            }
        }
        float done = base + end;
        if (done > from && done <= to && (e.loop || k == 0) && !(end <= 0 && e.loop)) {
            if (e.Complete) e.Complete(e);
            if (onComplete) onComplete(e);
        }
    }
}

void SkeletonAnimation::Advance(float delta) {
    ensureInitialized();
    delta *= timeScale;
    // The indices are copied because callbacks may add or remove tracks. A track added during this
    // pass waits for the next one.
    std::vector<int> indices;
    for (auto& [i, t] : tracks_) indices.push_back(i);
    for (int i : indices) {
        float dt = delta;
        // Callbacks may change the track: look it up again after each.
        for (int guard = 0; guard < 64; ++guard) {
            auto it = tracks_.find(i);
            if (it == tracks_.end() || !it->second.current) break;
            // Holding a shared pointer keeps the entry alive even if one of its own callbacks
            // clears the track.
            TrackEntryPtr cur = it->second.current;
            float step = dt * cur->timeScale;
            TrackEntryPtr next = it->second.queue.empty() ? nullptr : it->second.queue.front();
            // The step reaches the next entry's start. With trackTime 0.8, startAt_ 1.0, dt 0.5
            // and entry timeScale 2, the entry uses 0.2 of its own time, which costs 0.1 of dt and
            // leaves 0.4 for its successor.
            if (next && cur->trackTime + step >= next->startAt_) {
                float used = std::max(0.0f, next->startAt_ - cur->trackTime);
                advanceEntry(*cur, used);
                dt -= cur->timeScale > 0 ? used / cur->timeScale : dt;
                it = tracks_.find(i);
                if (it == tracks_.end() || it->second.current != cur) break;  // a callback replaced it
                it->second.queue.pop_front();
                it->second.current = next;
                // End runs after the switch, so a callback asking for the current entry already
                // gets the new one.
                fireEnd(*cur);
                continue;  // the rest of the step goes to the next entry
            }
            advanceEntry(*cur, step);
            break;
        }
    }
    apply();
}

// Writes each keyed channel as an offset from the setup pose, not from the bone's present pose, so
// nothing accumulates from frame to frame. Tracks go in ascending index, and where two key the
// same channel of a bone, the higher one wins. Channels without keys are not written, so a bone
// keeps its last pose after its track is cleared, until Initialize restores it.
void SkeletonAnimation::apply() {
    for (auto& [i, t] : tracks_) {
        if (!t.current || t.current->trackTime < 0) continue;
        const TrackEntry& e = *t.current;
        float time = e.AnimationTime();
        for (const BoneTimeline& tl : e.data_->bones) {
            auto s = setup_.find(tl.bone);
            Transform* tr = s == setup_.end() ? nullptr : transform().FindDeep(tl.bone);
            if (!tr) continue;
            glm::vec3 move = SampleKeys(tl.translate, time, {0, 0, 0});
            glm::vec3 scale = SampleKeys(tl.scale, time, {1, 1, 1});
            float turn = SampleKeys(tl.rotate, time, {0, 0, 0}).x;
            if (!tl.translate.empty())
                tr->SetLocalPosition(s->second.position + glm::vec3(move.x, move.y, 0));
            if (!tl.scale.empty()) tr->SetLocalScale(s->second.scale * glm::vec3(scale.x, scale.y, 1));
            if (!tl.rotate.empty()) {
                glm::vec3 euler = tr->localEulerAngles();
                tr->SetLocalEulerAngles({euler.x, euler.y, s->second.angle + turn});
            }
        }
    }
}

void SkeletonAnimation::ReadFields(const Value& f) {
    std::string name = f.GetString("skeletonData");
    if (!name.empty()) {
        if (auto d = SkeletonData::Find(name))
            SetSkeletonData(d);
        else
            log::Error("skeleton: no skeleton data named {}", name);
    }
    startAnimation_ = f.GetString("animation", startAnimation_);
    startLoop_ = f.GetBool("loop", startLoop_);
    // Only stored here; the attachments change when Initialize next applies the skin.
    skin_ = f.GetString("skin", skin_);
    timeScale = f.GetFloat("timeScale", timeScale);
}

void SkeletonAnimation::Start() {
    ensureInitialized();
    // An animation that other code already put on track 0 takes precedence over the configured
    // one.
    if (!startAnimation_.empty() && data_ && !GetCurrent(0)) SetAnimation(0, startAnimation_, startLoop_);
}

void SkeletonAnimation::Update() {
    Advance(float(Time::deltaTime()) * timeScale);
}

}  // namespace engine
