// Panels on their shipped prefabs with the real sound player: its clips from the built bundle "sounds",
// the mixer silent (but keeping its history) unless a test opens a driver.
#pragma once

#include "PanelFixture.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/audio/Audio.h"
#include "ui/MusicMgr.h"

class SoundFixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
        core::AssetMgr::Instance().Reset();
        ASSERT_TRUE(core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode));
        engine::Audio::Shutdown();
        engine::Audio::SetSilent(true);
        engine::Audio::SetGroupMuted(engine::AudioGroup::Music, false);
        engine::Audio::SetGroupMuted(engine::AudioGroup::Effects, false);
        music = ui::MusicMgr::Instance();
        ASSERT_NE(music, nullptr);
        music->Init();
        engine::Audio::ClearHistory();
    }
    void TearDown() override {
        PanelFixture::TearDown();
        engine::Audio::Shutdown();
        engine::Audio::SetSilent(false);
        engine::Audio::SetGroupMuted(engine::AudioGroup::Music, false);
        engine::Audio::SetGroupMuted(engine::AudioGroup::Effects, false);
        core::AssetMgr::Instance().UnloadAsset("sounds", true, true);
        core::AssetMgr::Instance().Reset();
    }
    // The clips the mixer was asked to start, refused ones marked with a leading "-".
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const engine::AudioPlay& p : engine::Audio::History())
            names.push_back((p.audible ? "" : "-") + p.clip + (p.music ? " (music)" : ""));
        return names;
    }
    ui::MusicMgr* music = nullptr;
};
