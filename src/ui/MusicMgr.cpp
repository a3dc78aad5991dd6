// The sound player: clips by name, the music source and the remembered effect sources.
#include "ui/MusicMgr.h"

#include <algorithm>

#include "core/AssetMgr.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "save/PlayerDataMgr.h"

namespace ui {

// Holds clips by asset name and plays them through two sources made in Awake, one for music and
// one for effects. Music and effects each have a pause flag that their play method tests first,
// and changing a flag also mutes or unmutes the matching mixer group. Init must follow Awake and
// the loading of the save, because it registers the effect source, fills the dictionary and reads
// the stored switch. Until the dictionary is filled, a request that gets past the flag ends in a
// logged error.
void MusicMgr::Awake() {
    defaultBGAudioSource = gameObject().AddComponent<engine::AudioSource>();
    defaultBGAudioSource->group = engine::AudioGroup::Music;
    defaultEffectAudioSource = gameObject().AddComponent<engine::AudioSource>();
    defaultEffectAudioSource->group = engine::AudioGroup::Effects;
}

void MusicMgr::Init() {
    // PlayMusicEff remembers only sources passed to it, so the default one is entered here for
    // PauseEffect and ResumEffect to reach.
    remember(defaultEffectAudioSource);
    if (auto clips =
            core::AssetMgr::Instance().LoadAllAssets(soundAB_Name, engine::assets::AssetType::AudioClip))
        for (const auto& asset : *clips)
            if (engine::AudioClipPtr clip = engine::AudioClip::FromAsset(asset))
                allMusicDictionary[asset->Name()] = clip;
    // The setting stores whether effects are on, the flag whether they are off.
    isPauseEffect = !std::get<1>(save::PlayerDataMgr::GetGameSetting());
    // The mixer's group follows the switch, so that sources placed in scenes keep quiet with it.
    engine::Audio::SetGroupMuted(engine::AudioGroup::Effects, isPauseEffect);
}

std::string_view MusicMgr::ChapterTrack(int chapterId) {
    switch (chapterId) {
        case 1:
            return "background";
        case 2:
            return "background_2";
        case 3:
            return "background_3";
        case 4:
            return "background_4";
        default:
            return {};
    }
}

void MusicMgr::SetIsPauseBG(bool pause) {
    // The flag has to change before PlayMusicBG is called, which returns at once while it is set;
    // with pause true the call below therefore starts nothing.
    isPauseBG = pause;
    engine::Audio::SetGroupMuted(engine::AudioGroup::Music, pause);
    std::string_view track = ChapterTrack(save::PlayerDataMgr::GetGameChaperId());
    // Chapters outside 1 to 4 have no track, so the source keeps whatever clip it had.
    if (!track.empty()) PlayMusicBG(track, true);
}

void MusicMgr::PlayMusicBG(std::string_view name, bool loop) {
    if (isPauseBG) return;
    auto found = allMusicDictionary.find(name);
    if (found == allMusicDictionary.end()) {
        engine::log::Error("找不到：{}", name);
        return;
    }
    if (!defaultBGAudioSource) {
        engine::log::Error("找不到默认播放源！");
        return;
    }
    defaultBGAudioSource->loop = loop;
    defaultBGAudioSource->clip = found->second;
    defaultBGAudioSource->Play();
}

void MusicMgr::PlayMusicEff(std::string_view name, engine::AudioSource* source, bool loop, float pitch) {
    // A request made while effects are off is dropped, not queued, and its source isn't
    // remembered.
    if (isPauseEffect) return;
    auto found = allMusicDictionary.find(name);
    if (found == allMusicDictionary.end()) {
        engine::log::Error("找不到：{}", name);
        return;
    }
    // A null source means the shared default one, whose clip, loop and pitch are then overwritten
    // by each call.
    engine::AudioSource* target = source ? source : defaultEffectAudioSource;
    if (!target) return;
    target->clip = found->second;
    target->loop = loop;
    target->SetPitch(pitch);
    target->PlayOneShot(found->second);
    if (source) remember(source);
}

void MusicMgr::remember(engine::AudioSource* source) {
    if (!source) return;
    // One entry per source, however often it plays, keeps the list from growing with each effect.
    if (std::none_of(allEffectAudioSourceList.begin(), allEffectAudioSourceList.end(),
                     [source](const auto& s) { return s == source; }))
        allEffectAudioSourceList.emplace_back(source);
}

void MusicMgr::PauseBG() {
    // Pausing comes before the switch, which then mutes the group as well.
    if (defaultBGAudioSource) defaultBGAudioSource->Pause();
    SetIsPauseBG(true);
}

void MusicMgr::ResumBG() {
    // For chapters 1 to 4, SetIsPauseBG then plays the chapter's track from PlayMusicBG; for
    // others, this UnPause is what brings the music back.
    if (defaultBGAudioSource) defaultBGAudioSource->UnPause();
    SetIsPauseBG(false);
}

void MusicMgr::PauseEffect() {
    // Entries are weak references and may have gone empty with their objects, hence the test on
    // each.
    for (const auto& source : allEffectAudioSourceList)
        if (source) source->Pause();
    isPauseEffect = true;
    engine::Audio::SetGroupMuted(engine::AudioGroup::Effects, true);
}

void MusicMgr::ResumEffect() {
    for (const auto& source : allEffectAudioSourceList)
        if (source) source->UnPause();
    isPauseEffect = false;
    engine::Audio::SetGroupMuted(engine::AudioGroup::Effects, false);
}

void MusicMgr::PauseAll() {
    PauseBG();
    PauseEffect();
}

void MusicMgr::ResumAll() {
    ResumBG();
    ResumEffect();
}

void MusicMgr::RestartMusic() {
    allEffectAudioSourceList.clear();
}

void MusicMgr::Play(std::string_view name) {
    if (!engine::World::Current()) return;
    if (MusicMgr* music = Instance()) music->PlayMusicEff(name);
}

}  // namespace ui
