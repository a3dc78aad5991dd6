// The clip animation component.
#include "engine/anim/Animation.h"

#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"

namespace engine {

// Wraps a ClipPlayer as a component: ReadFields loads the clips and picks a default, Start may
// play it, and Update advances the player by the frame's scaled time. The default is the first
// clip the player accepts, under the name its state received, until a field or SetClip replaces
// it.
void Animation::AddClip(AnimationClipPtr clip, const std::string& name) {
    if (AnimationState* s = player_.Add(std::move(clip), name); s && default_.empty()) default_ = s->name;
}

AnimationClipPtr Animation::GetClip(const std::string& name) const {
    AnimationState* s = player_.Find(name);
    return s ? s->clip : nullptr;
}

bool Animation::Play(const std::string& name) {
    if (player_.Play(name)) return true;
    log::Error("animation: {} has no clip {}", gameObject().name(), name);
    return false;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    if (player_.CrossFade(name, fadeLength)) return true;
    log::Error("animation: {} has no clip {}", gameObject().name(), name);
    return false;
}

void Animation::ReadFields(const Value& f) {
    for (const Value& c : f["clips"].Items()) {
        if (c.IsString()) {
            // A bad entry is logged and skipped, so the remaining clips still load.
            if (auto clip = AnimationClip::Find(c.AsString()))
                AddClip(clip);
            else
                log::Error("animation: no clip named {}", c.AsString());
            continue;
        }
        std::string error;
        if (auto clip = AnimationClip::FromJson(c, error))
            AddClip(clip);
        else
            log::Error("animation: {}", error);
    }
    // Read after the clips, so that without a "clip" field the first loaded clip stays the
    // default.
    default_ = f.GetString("clip", default_);
    playAutomatically = f.GetBool("playAutomatically", playAutomatically);
}

void Animation::Start() {
    // The Find test keeps a missing default quiet here, whereas Play would log an error.
    if (playAutomatically && !default_.empty() && player_.Find(default_)) player_.Play(default_);
}

void Animation::Update() {
    player_.Advance(gameObject(), float(Time::deltaTime()), this);
}

}  // namespace engine
