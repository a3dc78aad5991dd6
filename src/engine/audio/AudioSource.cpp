// The scene sound source over the mixer's voices and music stream.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/Value.h"

namespace engine {

// Plays a source's clip either as a mixer voice, whose number main_ holds with 0 for none, or on
// the shared music stream, marked by streaming_. Play picks the route from the group, and later
// calls act on whichever of the two is set. One-shots are separate voices in shots_, untouched by
// SetVolume and Stop. Another source may take the stream over, so SetVolume and isPlaying also
// compare its clip with their own.
void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (streaming_ && Audio::MusicClip() == clip) Audio::SetMusicVolume(played());
    if (main_) Audio::SetVolume(main_, played());
}

void AudioSource::Play() {
    // Looked up again here, since the name may have been registered only after ReadFields ran.
    if (!clip && !clipName_.empty()) clip = AudioClip::Find(clipName_);
    if (main_) Audio::Stop(main_);
    main_ = 0;
    if (!clip) return;
    if (onStream()) {
        Audio::PlayMusic(clip, loop, played());
        streaming_ = true;
        return;
    }
    main_ = Audio::Play(clip, {group, played(), pitch_, loop});
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    // Finished voices are dropped first, so the list does not grow with every shot.
    prune();
    int voice = Audio::Play(oneShot, {group, played() * volumeScale, pitch_, false});
    if (voice) shots_.push_back(voice);
}

void AudioSource::Stop() {
    if (main_) Audio::Stop(main_);
    main_ = 0;
    if (streaming_) Audio::StopMusic();
    streaming_ = false;
}

void AudioSource::Pause() {
    if (main_) Audio::Pause(main_);
    if (streaming_) Audio::PauseMusic();
    for (int v : shots_) Audio::Pause(v);
}

void AudioSource::UnPause() {
    if (main_) Audio::Resume(main_);
    if (streaming_) Audio::ResumeMusic();
    for (int v : shots_) Audio::Resume(v);
}

bool AudioSource::isPlaying() const {
    prune();
    if (main_ && Audio::IsPlaying(main_)) return true;
    if (streaming_ && Audio::MusicClip() == clip && Audio::IsMusicPlaying()) return true;
    return std::any_of(shots_.begin(), shots_.end(), [](int v) { return Audio::IsPlaying(v); });
}

void AudioSource::prune() const {
    // Paused voices stay listed, or UnPause could not resume them.
    std::erase_if(shots_, [](int v) { return !Audio::IsPlaying(v) && !Audio::IsPaused(v); });
}

void AudioSource::ReadFields(const Value& f) {
    clipName_ = f.GetString("clip", clipName_);
    if (!clipName_.empty()) clip = AudioClip::Find(clipName_);
    std::string g = f.GetString("group");
    // Any other text leaves the group as it was.
    if (g == "Music") group = AudioGroup::Music;
    if (g == "Effects") group = AudioGroup::Effects;
    loop = f.GetBool("loop", loop);
    playOnAwake = f.GetBool("playOnAwake", playOnAwake);
    mute = f.GetBool("mute", mute);
    volume_ = std::clamp(f.GetFloat("volume", volume_), 0.0f, 1.0f);
    pitch_ = f.GetFloat("pitch", pitch_);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Stop leaves the one-shots running, so they are ended here.
    for (int v : shots_) Audio::Stop(v);
    shots_.clear();
}

void AudioSource::OnDestroy() {
    OnDisable();
}

}  // namespace engine
