// Sound effects of the panels.
#include "ui/UiAudio.h"

#include "engine/audio/Audio.h"
#include "save/PlayerDataMgr.h"

namespace ui {

void UiAudio::Play(std::string_view clip) {
    if (PlayEffect) {
        PlayEffect(clip);
        return;
    }
    if (auto& hook = save::PlayerDataMgr::Hooks().PlayMusicEff) hook(clip);
}

void UiAudio::PauseMusic() {
    if (PauseBG)
        PauseBG();
    else
        engine::Audio::SetGroupMuted(engine::AudioGroup::Music, true);
}

void UiAudio::ResumeMusic() {
    if (ResumBG)
        ResumBG();
    else
        engine::Audio::SetGroupMuted(engine::AudioGroup::Music, false);
}

void UiAudio::PauseEffects() {
    if (PauseEffect)
        PauseEffect();
    else
        engine::Audio::SetGroupMuted(engine::AudioGroup::Effects, true);
}

void UiAudio::ResumeEffects() {
    if (ResumEffect)
        ResumEffect();
    else
        engine::Audio::SetGroupMuted(engine::AudioGroup::Effects, false);
}

void UiAudio::ApplySetting(bool musicOn, bool effectsOn) {
    musicOn ? ResumeMusic() : PauseMusic();
    effectsOn ? ResumeEffects() : PauseEffects();
}

}  // namespace ui
