// The mixer on SDL2_mixer: channels for voices, the music stream, group volumes, and the silent mode
// that times voices without a device.
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Plays effect voices and one music stream from a single shared state, on the device when it is
// open and against the unscaled clock when it is not. A start is recorded in the history, refused
// while its group is muted, and only then may open the device. Finished voices are not reported by
// callbacks: they are pruned when a voice is looked up, started or counted. Volume changes go
// through Effective and MixLevel, so group settings apply the same way everywhere.
constexpr int kChannels = 32;

struct Voice {
    int id = 0;
    AudioClipPtr clip;
    Audio::Params params;
    int channel = -1;  // -1: silent
    bool paused = false;
    // Times in seconds from Now(). pausedFor sums the finished pauses, so that a silent voice's
    // playing time leaves them out.
    double started = 0, pausedAt = 0, pausedFor = 0;
};

struct MusicState {
    AudioClipPtr clip;
    // Reads from the clip's bytes while it plays, so it has to be freed before clip is let go.
    Mix_Music* stream = nullptr;
    bool loop = false, paused = false, on = false;
    float volume = 1;
    double started = 0, pausedAt = 0, pausedFor = 0;
};

struct State {
    // tried stops a failed open from being repeated and logged at each sound; Shutdown resets it.
    bool tried = false, open = false, silent = false;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    std::vector<Voice> voices;
    int nextId = 1;
    MusicState music;
    float groupVolume[2] = {1, 1};
    bool groupMuted[2] = {false, false};
    std::vector<AudioPlay> history;

    ~State() { close(); }

    // Playback halts first because channels and the stream read memory owned by the clips. Chunks
    // and the stream are then freed while the mixer is still open.
    void close() {
        if (!open) return;
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            // SDL has already shut down (the end of the process): nothing left to close.
            open = false;
            music.stream = nullptr;
            return;
        }
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music.stream) Mix_FreeMusic(music.stream);
        music.stream = nullptr;
        for (Voice& v : voices) v.channel = -1;
        for (Voice& v : voices)
            if (v.clip) v.clip->FreeChunks();
        if (music.clip) music.clip->FreeChunks();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }
};

State& S() {
    static State s;
    return s;
}

double Now() {
    return Time::unscaledTime();
}

bool EnsureDevice() {
    State& s = S();
    if (s.open) return true;
    if (s.tried || s.silent) return false;
    // Leaves tried unset, so a headless run does not count as a failed attempt.
    if (App* app = App::Current(); app && app->Headless()) return false;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log::Error("audio: no device ({}); the game goes on silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    int channels = 0;
    // The device may have opened with other values than those asked for; ChunkFor converts to the
    // ones read here.
    Mix_QuerySpec(&s.rate, &s.format, &channels);
    s.channels = channels;
    Mix_AllocateChannels(kChannels);
    s.open = true;
    log::Info("audio: {} at {} Hz, {} channels",
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", s.rate, s.channels);
    return true;
}

// The sound's volume times its group's, each limited to 0..1, or 0 when the group is muted. For
// example 0.5 in a group at 0.5 gives 0.25.
float Effective(AudioGroup g, float volume) {
    const State& s = S();
    int i = int(g);
    return s.groupMuted[i] ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::clamp(s.groupVolume[i], 0.0f, 1.0f);
}

// Scales 0..1 to SDL_mixer's 0..128, so 0.25 becomes 32.
int MixLevel(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// On a channel the mixer decides, and a paused channel still counts as playing. A silent voice
// ends by the clock: started at 10, paused from 12 to 15, with a 4 second clip at pitch 1, it ends
// at 17, since 17 - 10 - 3 = 4. Pitch 2 would halve the length.
bool Ended(const Voice& v) {
    if (v.channel >= 0) return !Mix_Playing(v.channel);
    if (v.params.loop || v.paused) return false;
    double length = v.clip->length() / std::max(0.01f, v.params.pitch);
    return Now() - v.started - v.pausedFor >= length;
}

// Forgets voices that have finished.
void Prune() {
    std::erase_if(S().voices, [](const Voice& v) { return Ended(v); });
}

// The history is there for checks of what was asked; a long run would grow it without end, so it keeps
// only the newest starts (the older half goes each time it fills).
constexpr size_t kHistoryLimit = 4096;

// When 4,096 records are held, the oldest 2,048 go before the new one is added, which leaves
// 2,049.
void remember(const AudioPlay& record) {
    std::vector<AudioPlay>& history = S().history;
    if (history.size() >= kHistoryLimit)
        history.erase(history.begin(), history.begin() + std::ptrdiff_t(kHistoryLimit / 2));
    history.push_back(record);
}

// Prunes first, so an ended voice is reported as missing even if nobody stopped it. The pointer
// refers into the voices vector and is good only until that vector next changes.
Voice* FindVoice(int id) {
    if (id <= 0) return nullptr;
    Prune();
    for (Voice& v : S().voices)
        if (v.id == id) return &v;
    return nullptr;
}

// Sends the levels again to all channels and the music after a group or music change. Silent
// voices need nothing, as their volume is only stored.
void ApplyVolumes() {
    State& s = S();
    if (!s.open) return;
    for (Voice& v : s.voices)
        if (v.channel >= 0) Mix_Volume(v.channel, MixLevel(Effective(v.params.group, v.params.volume)));
    Mix_VolumeMusic(MixLevel(Effective(AudioGroup::Music, s.music.volume)));
}

bool MusicEnded() {
    const MusicState& m = S().music;
    if (!m.on) return true;
    // Paused music still counts as playing here, so a pause does not end the track.
    if (S().open) return !Mix_PlayingMusic();
    if (m.loop || m.paused || !m.clip) return false;
    return Now() - m.started - m.pausedFor >= m.clip->length();
}

}  // namespace

bool Audio::DeviceOpen() {
    return S().open;
}

void Audio::SetSilent(bool silent) {
    S().silent = silent;
    if (silent) Shutdown();
}

// Group volumes, mutes, the history and nextId survive. Because numbering goes on, an id from
// before cannot match a voice started later.
void Audio::Shutdown() {
    State& s = S();
    s.close();
    s.voices.clear();
    s.music = {};
    s.tried = false;
}

int Audio::Play(const AudioClipPtr& clip, const Params& p) {
    if (!clip) return 0;
    State& s = S();
    AudioPlay record{clip->name(), p.group, p.volume, p.pitch, p.loop, false, false, false};
    record.audible = Effective(p.group, p.volume) > 0;
    // Refused before EnsureDevice, so a muted sound does not open the device.
    if (s.groupMuted[int(p.group)]) {
        remember(record);
        return 0;
    }
    Prune();
    Voice v;
    v.id = s.nextId++;
    v.clip = clip;
    v.params = p;
    // Only the voice gets the limited pitch; the history record keeps the one asked for.
    v.params.pitch = std::clamp(p.pitch, 0.05f, 8.0f);
    v.started = Now();
    if (EnsureDevice()) {
        auto* chunk = static_cast<Mix_Chunk*>(clip->ChunkFor(v.params.pitch, s.rate, s.format, s.channels));
        // The loop argument counts repeats after the first pass: 0 plays once, -1 repeats without
        // end.
        int channel = chunk ? Mix_PlayChannel(-1, chunk, p.loop ? -1 : 0) : -1;
        if (channel < 0) {
            // Every channel busy, or the clip could not be converted: this sound is dropped.
            remember(record);
            return 0;
        }
        // A voice can end after the Prune above and free its channel for this one. Its entry must
        // go, or the old id would control the new sound.
        std::erase_if(s.voices, [&](const Voice& o) { return o.channel == channel; });
        Mix_Volume(channel, MixLevel(Effective(p.group, p.volume)));
        v.channel = channel;
        record.mixed = true;
    }
    remember(record);
    s.voices.push_back(std::move(v));
    return s.voices.back().id;
}

void Audio::Stop(int voice) {
    if (Voice* v = FindVoice(voice)) {
        if (v->channel >= 0) Mix_HaltChannel(v->channel);
        // Copied because v points into the vector that erase_if is about to rearrange.
        int id = v->id;
        std::erase_if(S().voices, [&](const Voice& o) { return o.id == id; });
    }
}

void Audio::Pause(int voice) {
    Voice* v = FindVoice(voice);
    if (!v || v->paused) return;
    v->paused = true;
    v->pausedAt = Now();
    if (v->channel >= 0) Mix_Pause(v->channel);
}

void Audio::Resume(int voice) {
    Voice* v = FindVoice(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    // Adds this pause to the total, which moves a silent voice's end back by the same time.
    v->pausedFor += Now() - v->pausedAt;
    if (v->channel >= 0) Mix_Resume(v->channel);
}

bool Audio::IsPlaying(int voice) {
    Voice* v = FindVoice(voice);
    return v && !v->paused;
}

bool Audio::IsPaused(int voice) {
    Voice* v = FindVoice(voice);
    return v && v->paused;
}

void Audio::SetVolume(int voice, float volume) {
    if (Voice* v = FindVoice(voice)) {
        v->params.volume = volume;
        if (v->channel >= 0) Mix_Volume(v->channel, MixLevel(Effective(v->params.group, volume)));
    }
}

void Audio::PlayMusic(const AudioClipPtr& clip, bool loop, float volume) {
    State& s = S();
    // Runs before the checks below, so the old track stops even when the new clip is null or its
    // group is muted.
    StopMusic();
    if (!clip) return;
    AudioPlay record{clip->name(), AudioGroup::Music, volume, 1, loop, true, false, false};
    record.audible = Effective(AudioGroup::Music, volume) > 0;
    if (s.groupMuted[int(AudioGroup::Music)]) {
        remember(record);
        return;
    }
    MusicState& m = s.music;
    m.clip = clip;
    m.loop = loop;
    m.volume = volume;
    m.on = true;
    m.started = Now();
    if (EnsureDevice()) {
        const auto& bytes = clip->Bytes();
        // The memory is read in place, and m.clip keeps it alive. The 1 hands the SDL_RWops to the
        // mixer to close.
        m.stream = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        // Unlike the count for channels, this one is the number of plays: 1 plays once, -1 loops.
        if (!m.stream || Mix_PlayMusic(m.stream, loop ? -1 : 1) != 0) {
            log::Error("audio: cannot stream {} ({})", clip->name(), Mix_GetError());
            if (m.stream) Mix_FreeMusic(m.stream);
            // The track is dropped rather than timed silently, so IsMusicPlaying is false
            // afterwards.
            m = {};
            remember(record);
            return;
        }
        Mix_VolumeMusic(MixLevel(Effective(AudioGroup::Music, volume)));
        record.mixed = true;
    }
    remember(record);
}

void Audio::PauseMusic() {
    MusicState& m = S().music;
    if (!m.on || m.paused) return;
    m.paused = true;
    m.pausedAt = Now();
    if (S().open) Mix_PauseMusic();
}

void Audio::ResumeMusic() {
    MusicState& m = S().music;
    if (!m.on || !m.paused) return;
    m.paused = false;
    m.pausedFor += Now() - m.pausedAt;
    if (S().open) Mix_ResumeMusic();
}

void Audio::StopMusic() {
    State& s = S();
    if (s.open) {
        Mix_HaltMusic();
        // Freed before the reset below releases the clip whose bytes it reads.
        if (s.music.stream) Mix_FreeMusic(s.music.stream);
    }
    s.music = {};
}

void Audio::SetMusicVolume(float volume) {
    // Lasts for the current track only: PlayMusic and StopMusic both replace it.
    S().music.volume = volume;
    ApplyVolumes();
}

bool Audio::IsMusicPlaying() {
    return !MusicEnded() && !S().music.paused;
}

AudioClipPtr Audio::MusicClip() {
    return MusicEnded() ? nullptr : S().music.clip;
}

void Audio::SetGroupVolume(AudioGroup group, float volume) {
    S().groupVolume[int(group)] = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float Audio::GroupVolume(AudioGroup group) {
    return S().groupVolume[int(group)];
}

void Audio::SetGroupMuted(AudioGroup group, bool muted) {
    S().groupMuted[int(group)] = muted;
    ApplyVolumes();
}

bool Audio::GroupMuted(AudioGroup group) {
    return S().groupMuted[int(group)];
}

const std::vector<AudioPlay>& Audio::History() {
    return S().history;
}

void Audio::ClearHistory() {
    S().history.clear();
}

int Audio::ActiveVoices() {
    Prune();
    return int(S().voices.size());
}

}  // namespace engine
