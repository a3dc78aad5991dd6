// Clip animations by name on an object: play, cross-fade, stop, states with time, speed and length.
#pragma once

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace engine {

// Runs in scaled game time during Update. Clip events call handlers registered with AnimationEvents.
class Animation : public Component {
    // First, next to the component's own fields: each frame reads it.
    ClipPlayer player_;

public:
    bool playAutomatically = true;  // plays `clip` when it starts

    void AddClip(AnimationClipPtr clip, const std::string& name = {});
    AnimationClipPtr GetClip(const std::string& name) const;
    int GetClipCount() const { return player_.StateCount(); }
    // The default clip's name (the first one added unless set).
    const std::string& clip() const { return default_; }
    void SetClip(std::string name) { default_ = std::move(name); }

    bool Play() { return Play(default_); }
    bool Play(const std::string& name);
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop() { player_.Stop(); }
    void Stop(const std::string& name) { player_.Stop(name); }
    bool IsPlaying(const std::string& name) const { return player_.IsPlaying(name); }
    bool isPlaying() const { return player_.IsPlaying(); }
    // The state of a clip (time, normalizedTime, speed, length, wrapMode, weight); null when unknown.
    AnimationState* operator[](const std::string& name) const { return player_.Find(name); }
    // Applies the current pose now.
    void Sample() { player_.Sample(gameObject()); }

    // Fields: "clips" (clip objects as in AnimationClip, or names of registered clips), "clip" (the
    // default), "playAutomatically".
    void ReadFields(const Value& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::string default_;
};

}  // namespace engine
