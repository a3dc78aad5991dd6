// A chapter's campus scene loaded from the shipped bundles, with an empty save of that chapter: for tests
// that read what the scenes hold.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LogCapture.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "save/PlayerDataMgr.h"

namespace testutil {

// The shipped bundles opened at a phone's screen size, and an empty save: what a campus scene needs to load.
// Call it through ASSERT_NO_FATAL_FAILURE.
inline void OpenShippedBundles() {
    core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
    engine::RegisterUiComponents();
    core::AssetMgr::RegisterComponents();
    core::GameMgr::RegisterComponents();
    engine::SetScreenSizeOverride({1080, 1920});
    core::AssetMgr::Instance().Reset();
    ASSERT_TRUE(core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode));
    save::PlayerDataMgr::Reset();
    save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
}

class CampusSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenShippedBundles());
        world_ = std::make_unique<engine::World>();
        core::AssetMgr::UseBundleScenes(world_->scenes());
    }
    void TearDown() override {
        world_.reset();
        core::AssetMgr::Instance().Reset();
        save::PlayerDataMgr::Reset();
        engine::SetScreenSizeOverride({0, 0});
    }
    void Load(int chapter) {
        save::PlayerDataMgr::g_playerData->curChapterID = chapter;
        save::PlayerDataMgr::g_playerData->chapterDic[chapter];
        ASSERT_TRUE(world_->scenes().LoadScene("Capter_" + std::to_string(chapter)));
        world_->Step(1.0 / 45);
    }

    LogCapture log_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testutil
