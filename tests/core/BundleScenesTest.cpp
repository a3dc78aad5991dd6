// The game's own scenes load by name from the packed bundles beside the binary.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/AssetMgrTextSource.h"
#include "engine/scene/World.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/LanguageMgr.h"

TEST(BundleScenes, EveryGameSceneLoadsFromItsBundle) {
    testutil::LogCapture log;
    core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
    engine::World world;
    core::AssetMgr::UseBundleScenes(world.scenes());
    for (const char* name : {"Loading", "JumpScene", "Capter_1", "Capter_2", "Capter_3", "Capter_4"}) {
        ASSERT_TRUE(world.scenes().LoadScene(name)) << name;
        EXPECT_EQ(world.scenes().ActiveSceneName(), name);
        EXPECT_GT(world.scenes().ActiveScene().rootCount(), 0) << name;
    }
    EXPECT_TRUE(world.scenes().ActiveScene().Find("Main Camera"));
    EXPECT_FALSE(world.scenes().LoadScene("Capter_5"));
    EXPECT_EQ(world.scenes().ActiveSceneName(), "Capter_4");
    // The loading scene holds the two canvases its controller looks for.
    ASSERT_TRUE(world.scenes().LoadScene("Loading"));
    auto* controller = world.scenes().ActiveScene().Find("SceneLoadingMgr");
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->transform().Find("LoadingCanvas_HighScreen"));
    EXPECT_TRUE(controller->transform().Find("LoadingCanvas_Normal"));
}

// Start-up's first two steps on the real bundles: shared bundles, then every table and a language.
TEST(BundleScenes, EveryTableAndTheLanguageLoadFromThePackedBundles) {
    testutil::LogCapture log;
    core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
    core::AssetMgr& assets = core::AssetMgr::Instance();
    assets.Reset();
    ASSERT_TRUE(assets.Init(core::AssetLoadMode::AssetBundleMode));
    tables::SetTextSource(std::make_shared<core::AssetMgrTextSource>());
    auto failure = JsonDataLoaderMgr::Instance().LoadGameData();
    EXPECT_FALSE(failure) << log.Errors().front();
    EXPECT_EQ(LanguageMgr::LoadLanguageInAssetBundle("EN"), std::nullopt);
    EXPECT_NE(LanguageMgr::GetTranstion(1, 0), LanguageMgr::kError);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // Every table bundle was closed after its table; only the shared ones stay open.
    EXPECT_EQ(assets.assetBundleCachesDic.size(), 3u);
    tables::SetTextSource(nullptr);
    assets.Reset();
}
