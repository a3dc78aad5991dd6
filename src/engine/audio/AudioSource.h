// A sound source placed in the scene: its clip played or looped, one-shots over it, pause and pitch.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

// Sources in the Music group play their clip on the music stream (one track at a time); their one-shots
// and every other source's sounds are voices of the mixer. Disabling the object stops the source.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    AudioGroup group = AudioGroup::Effects;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    AudioSource() = default;
    // A copy gets the settings, not the voices.
    AudioSource(const AudioSource& o)
        : Component(o),
          clip(o.clip),
          group(o.group),
          loop(o.loop),
          playOnAwake(o.playOnAwake),
          mute(o.mute),
          volume_(o.volume_),
          pitch_(o.pitch_),
          clipName_(o.clipName_) {}

    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Applies from the next play (a playing voice keeps its pitch).
    void SetPitch(float pitch) { pitch_ = pitch; }

    // The clip from the start (stopping what Play started before); one-shots are left alone.
    void Play();
    // An extra voice over the source, overlapping anything already playing.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    void Stop();
    // Pauses and resumes the clip and the source's running one-shots.
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding (paused is not playing).
    bool isPlaying() const;

    // Fields: "clip" (a registered clip's name), "group" ("Music" / "Effects"), "loop", "playOnAwake",
    // "mute", "volume", "pitch".
    void ReadFields(const Value& fields) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float played() const { return mute ? 0.0f : volume_; }
    bool onStream() const { return group == AudioGroup::Music; }
    void prune() const;

    float volume_ = 1;
    float pitch_ = 1;
    std::string clipName_;
    int main_ = 0;            // the voice of Play (0 on the music stream)
    bool streaming_ = false;  // Play started the music stream
    mutable std::vector<int> shots_;
};

}  // namespace engine
