// The process-wide sound player: every clip of bundle "sounds" by name, the chapter's music and the
// one-shot effects, under the music and sound-effect switches of the settings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace ui {

class MusicMgr : public core::Singleton<MusicMgr> {
public:
    engine::AudioSource* defaultBGAudioSource = nullptr;
    engine::AudioSource* defaultEffectAudioSource = nullptr;
    std::map<std::string, engine::AudioClipPtr, std::less<>> allMusicDictionary;
    std::vector<engine::Ref<engine::AudioSource>> allEffectAudioSourceList;
    bool isPauseBG = false;
    bool isPauseEffect = false;
    std::string soundAB_Name = "sounds";

    // Once per process, after the save and the panels: the clips and the stored sound-effect switch.
    void Init();

    bool IsPauseBG() const { return isPauseBG; }
    // Music off or on; (re)starts the current chapter's track, which plays only while music is on.
    void SetIsPauseBG(bool pause);

    void PlayMusicEff(std::string_view name, engine::AudioSource* source = nullptr, bool loop = false,
                      float pitch = 1);
    void PlayMusicBG(std::string_view name, bool loop);

    void PauseBG();
    void ResumBG();
    void PauseEffect();
    void ResumEffect();
    void PauseAll();
    void ResumAll();
    // Forgets every remembered effect source (the scene's sources go with the scene).
    void RestartMusic();

    // An effect on the default source, loop off, pitch 1: what the panels' buttons play. Nothing without
    // a world to hold the player.
    static void Play(std::string_view name);

    // The music track of a chapter, empty for chapters without one.
    static std::string_view ChapterTrack(int chapterId);

protected:
    void Awake() override;

private:
    void remember(engine::AudioSource* source);
};

}  // namespace ui
