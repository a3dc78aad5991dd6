// The synthesized sounds load from bundle "sounds" and decode as the mixer's clips.
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/audio/AudioClip.h"

// Starts the asset manager on the packed bundles, then loads each sound by name and turns it into
// an AudioClip whose rate, channel count and length are checked. Every load adds a reference to
// the one "sounds" bundle, so the loop ends with a single forced release.
TEST(BundleSounds, EverySoundTheGamePlaysDecodesFromItsBundle) {
    testutil::LogCapture log;
    core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
    core::AssetMgr& assets = core::AssetMgr::Instance();
    assets.Reset();
    ASSERT_TRUE(assets.Init(core::AssetLoadMode::AssetBundleMode));
    for (const char* name :
         {"click",         "return",       "upgradebtn",  "newbuild",   "goldanim", "getgold",
          "getchip",       "schoolstor",   "getwater",    "getfruit",   "getgem",   "gemup",
          "decomposition", "wishhouse",    "getnewskill", "divination", "openbox",  "lottertitem",
          "getprop",       "combat",       "combatwin",   "combatlose", "battle",   "background",
          "background_2",  "background_3", "background_4"}) {
        // The prefix covers "background" and its numbered variants, which must last 20 to 30
        // seconds. Everything else, "battle" included, is held to 0.1 to 1.5 seconds.
        const bool music = std::string(name).starts_with("background");
        auto asset = assets.LoadAsset("sounds", name, engine::assets::AssetType::AudioClip);
        ASSERT_TRUE(asset) << name;
        auto clip = engine::AudioClip::FromAsset(asset);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->frequency(), 44100) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GE(clip->length(), music ? 20.0 : 0.1) << name;
        EXPECT_LE(clip->length(), music ? 30.0 : 1.5) << name;
    }
    // Forced, so one call is enough whatever the count, and the loaded clips' assets go too.
    assets.UnloadAsset("sounds", true, true);
    assets.Reset();
}
