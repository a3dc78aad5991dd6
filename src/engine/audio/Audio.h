// The mixer: the audio device (opened on first use), voices of effects and the music stream, and the
// per-group volume and mute that the game's sound settings switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Every sound belongs to a group; a group's volume and mute apply on top of the sound's own volume.
enum class AudioGroup { Music = 0, Effects = 1 };

// One start of a sound, as the mixer saw it (kept for tests and the log viewer).
struct AudioPlay {
    std::string clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;  // the sound's own volume
    float pitch = 1;
    bool loop = false;
    bool music = false;    // on the music stream
    bool audible = false;  // false when its group was muted or its volume was 0
    bool mixed = false;    // reached the device (false when silent)
};

// Voices are numbered from 1; 0 means "none". A voice stays valid until it ends or is stopped.
// Without a device (headless runs, no driver, a failed open) the mixer is silent but keeps every voice
// as if it were playing, timed by the clip length against unscaled time, so callers see the same state.
class Audio {
public:
    // The device opens the first time a sound plays, unless the app is headless or SetSilent(true) was
    // called. A failed open is logged once; everything after that is silent.
    static bool DeviceOpen();
    static void SetSilent(bool silent);
    // Closes the device (stopping every voice); the next sound may open it again.
    static void Shutdown();

    struct Params {
        AudioGroup group = AudioGroup::Effects;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };
    // A one-shot or looping voice; overlapping plays of one clip are separate voices. Returns 0 (and
    // plays nothing) without a clip, or while the group is muted.
    static int Play(const AudioClipPtr& clip, const Params& params);
    static void Stop(int voice);
    static void Pause(int voice);
    static void Resume(int voice);
    static bool IsPlaying(int voice);  // started, not paused, not ended
    static bool IsPaused(int voice);
    static void SetVolume(int voice, float volume);

    // The music stream: one track at a time, streamed from the clip's file, in the Music group.
    // PlayMusic restarts from the beginning.
    static void PlayMusic(const AudioClipPtr& clip, bool loop, float volume = 1);
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();
    static void SetMusicVolume(float volume);
    static bool IsMusicPlaying();
    static AudioClipPtr MusicClip();

    // Group switches: muting silences the group's playing voices at once and refuses new ones;
    // unmuting makes the still-running ones heard again.
    static void SetGroupVolume(AudioGroup group, float volume);
    static float GroupVolume(AudioGroup group);
    static void SetGroupMuted(AudioGroup group, bool muted);
    static bool GroupMuted(AudioGroup group);

    // Every start asked for since the last ClearHistory, refused ones included (audible false); the newest
    // 2,048 to 4,096 of them, so a long run's history stays bounded.
    static const std::vector<AudioPlay>& History();
    static void ClearHistory();
    // Voices currently playing (paused ones included), the music stream not counted.
    static int ActiveVoices();
};

}  // namespace engine
