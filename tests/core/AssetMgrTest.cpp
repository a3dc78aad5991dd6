// The asset manager: start-up loads, reference counts with their log lines, and bad bundles.
#include "core/AssetMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "LogCapture.h"
#include "TempDir.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgrTextSource.h"
#include "core/AutoSetFont.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/FontAsset.h"
#include "engine/assets/Packer.h"
#include "engine/render/Bitmap.h"

using namespace core;
namespace fs = std::filesystem;

namespace {

// A streaming-assets folder packed from a small content folder.
class AssetMgrTest : public ::testing::Test {
protected:
    // The folder above each file becomes its bundle and the file stem its asset name, so
    // content/text/camera/points.txt is loaded as "points" from "camera". Packing has to come
    // before the path is set and the manager is used, because the tests read only the packed
    // output. No font named "cn" is written, which the missing-font test relies on.
    void SetUp() override {
        dir.Write("content/prefabs/Door.json", R"({"name": "Door"})");
        dir.Write("content/textures/shopicon/shop_1.png", "");
        // Replaces the empty file just written with a real 16 by 8 image; the sprite test checks
        // that size.
        engine::WritePng((dir / "content/textures/shopicon/shop_1.png").string(), engine::Bitmap(16, 8));
        // The packer takes these bytes as they are, so the failure shows up only when the texture
        // is decoded at load.
        dir.Write("content/textures/shopicon/broken.png", "not an image");
        dir.Write("content/text/camera/points.txt", "1 2 3");
        dir.Write("content/fonts/fonts/en.ttf", "en");
        dir.Write("content/fonts/fonts/NotoSerifThai-Regular.ttf", "thai");
        dir.Write("content/shaders/shaders/Flat.json", "{}");
        dir.Write("content/materials/materials/Default.json", "{}");
        dir.Write("content/textures/sharetextures/white.png", "png");
        Pack();
        AB_ResFilePath::SetStreamingAssetPath((dir / "StreamingAssets").string());
        AssetMgr::Instance().Reset();
    }
    // The manager is a singleton and would carry open bundles and counts into the next test.
    // TearDown runs before the fixture's members are destroyed, so the bundles are let go while
    // the temporary folder still exists.
    void TearDown() override { AssetMgr::Instance().Reset(); }

    // Kept apart from SetUp so that a test which deletes a bundle can rebuild the whole set.
    void Pack() {
        engine::assets::PackOptions o;
        o.contentRoots = {dir / "content"};
        o.outDir = bundleDir();
        // The reader has to be given the same prefix length as the packer; the cache test below
        // passes this constant to LoadFromFile.
        o.prefixLength = engine::assets::kDefaultBundlePrefix;
        auto r = engine::assets::Pack(o);
        ASSERT_TRUE(r.Ok()) << r.errors[0];
    }
    fs::path bundleDir() const { return dir / "StreamingAssets/AllAssetBundles/Andriod"; }

    AssetMgr& mgr = AssetMgr::Instance();
    testutil::TempDir dir;
    testutil::LogCapture log;
};

}  // namespace

// Works without the fixture because it opens the bundles built beside the binary, so those must be
// packed before it runs.
TEST(AssetMgrStartUp, OpensTheSharedBundlesOfTheRealContent) {
    testutil::LogCapture log;
    AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
    AssetMgr& mgr = AssetMgr::Instance();
    mgr.Reset();
    ASSERT_TRUE(mgr.Init(AssetLoadMode::AssetBundleMode));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    EXPECT_EQ(mgr.ReferenceCount("fonts"), 1);
    EXPECT_EQ(mgr.ReferenceCount("shaders"), 1);
    EXPECT_EQ(mgr.ReferenceCount("materials"), 1);
    // The manifest and the shared textures live outside the cache.
    EXPECT_EQ(mgr.ReferenceCount("sharetextures"), std::nullopt);
    // nullopt means that the cache has no entry for the name, which is not the same as an entry
    // with a count of zero.
    EXPECT_EQ(mgr.ReferenceCount("Andriod"), std::nullopt);
    EXPECT_FALSE(mgr.manifestAssetbundle);
    ASSERT_TRUE(mgr.ThaiFont && mgr.ENFont && mgr.CNFont);
    EXPECT_EQ(mgr.CNFont->Name(), "cn");
    // The shipped fonts are readable, the Chinese one at its Simplified Chinese face.
    for (auto& font : {mgr.ThaiFont, mgr.ENFont, mgr.CNFont}) EXPECT_TRUE(engine::assets::FontChainOf(font));
    EXPECT_TRUE(engine::assets::FontChainOf(mgr.CNFont, AutoSetFont::kChineseFace));
    mgr.Reset();
}

TEST_F(AssetMgrTest, EditorModeLoadsNothing) {
    EXPECT_TRUE(mgr.Init(AssetLoadMode::EditorMode));
    // Neither the load nor the release writes a log line here, although in bundle mode both would
    // report an error for a bundle that is not open.
    EXPECT_FALSE(mgr.LoadAsset("door", "Door", AssetType::Prefab));
    mgr.UnloadAsset("door", false, false);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AssetMgrTest, MissingFontIsLoggedAndStartUpGoesOn) {
    // A missing font costs one error line and leaves CNFont empty, but Init still succeeds. A
    // missing shared bundle, by contrast, makes Init return false.
    ASSERT_TRUE(mgr.Init(AssetLoadMode::AssetBundleMode));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"找不到中文"});
    EXPECT_FALSE(mgr.CNFont);
    EXPECT_EQ(mgr.ENFont->Name(), "en");
}

TEST_F(AssetMgrTest, CountsReferencesAcrossLetterCaseAndClosesAtZero) {
    mgr.Init(AssetLoadMode::AssetBundleMode);
    log.Clear();
    ASSERT_TRUE(mgr.LoadAsset("Door", "Door", AssetType::Prefab));
    // Bundle names are folded to lower case before the lookup, so "Door" and "DOOR" share the
    // entry "door" and bring it to 2. The two releases below take it to 1 and then remove the
    // entry.
    ASSERT_TRUE(mgr.LoadAsset("DOOR", "Door", AssetType::Prefab));
    EXPECT_EQ(mgr.ReferenceCount("door"), 2);

    mgr.UnloadAsset("Door", false, false);
    EXPECT_TRUE(log.HasInfo("卸载ab包:door失败，还有1次引用"));
    EXPECT_EQ(mgr.ReferenceCount("door"), 1);
    mgr.UnloadAsset("door", false, false);
    EXPECT_EQ(mgr.ReferenceCount("door"), std::nullopt);

    // One release too many: logged, and no count goes below zero.
    mgr.UnloadAsset("door", false, false);
    EXPECT_TRUE(log.HasError("找不到ab包:door的缓存"));
    ASSERT_TRUE(mgr.LoadAsset("door", "Door", AssetType::Prefab));
    EXPECT_EQ(mgr.ReferenceCount("door"), 1);
}

TEST_F(AssetMgrTest, ForcedReleaseClosesWhateverTheCountAndKeepsAssetsUnlessAsked) {
    mgr.Init(AssetLoadMode::AssetBundleMode);
    // The third argument of UnloadAsset forces the close, so one call ends both references. The
    // second decides what happens to assets already handed out: with false, a still reads "1 2 3";
    // with true, it is dead and its text is gone. The second pass can load again because the first
    // removed the entry.
    for (bool unloadAll : {false, true}) {
        auto a = mgr.LoadAsset("camera", "points", AssetType::Text);
        auto b = mgr.LoadAsset("camera", "points.txt", AssetType::Text);
        ASSERT_TRUE(a && b);
        // The name with and without its extension finds the same asset object, yet each load adds
        // a reference.
        EXPECT_EQ(a, b);
        EXPECT_EQ(mgr.ReferenceCount("camera"), 2);
        mgr.UnloadAsset("camera", unloadAll, true);
        EXPECT_EQ(mgr.ReferenceCount("camera"), std::nullopt);
        EXPECT_EQ(a->Alive(), !unloadAll);
        EXPECT_EQ(a->Text() == "1 2 3", !unloadAll);
    }
}

TEST_F(AssetMgrTest, MissingBundlesAndAssetsLogTheirLinesAndReturnNothing) {
    mgr.Init(AssetLoadMode::AssetBundleMode);
    log.Clear();
    EXPECT_FALSE(mgr.LoadAsset("Nothing", "X", AssetType::Text));
    // A failed load logs twice: once for the bundle that did not open and once for the request.
    // The bundle name appears in lower case while the asset name "X" keeps its case.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"加载 nothing 出错！", "加载:nothing:X错误！！"}));
    log.Clear();
    EXPECT_FALSE(mgr.LoadAllAssets("nothing", AssetType::AudioClip));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"加载 nothing 出错！", "加载:nothing错误！！"}));
    log.Clear();
    EXPECT_FALSE(mgr.LoadTexture("nothing", "x"));
    EXPECT_FALSE(mgr.LoadAllTexture("nothing"));
    // Four failed loads have left no entry behind, so there is nothing to release.
    EXPECT_EQ(mgr.ReferenceCount("nothing"), std::nullopt);

    log.Clear();
    EXPECT_FALSE(mgr.LoadAsset("door", "Window", AssetType::Prefab));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"加载:door:Window错误！！"});
    EXPECT_EQ(mgr.ReferenceCount("door"), 1);  // the load still took its reference
}

TEST_F(AssetMgrTest, TexturesBecomeWholeSpritesWithACentredPivot) {
    mgr.Init(AssetLoadMode::AssetBundleMode);
    auto sprite = mgr.LoadTexture("ShopIcon", "shop_1");
    ASSERT_TRUE(sprite);
    // The rectangle covers the whole 16 by 8 texture, while the pivot is a fraction of it, so 0.5
    // is the middle on both axes.
    EXPECT_EQ(sprite->rect, glm::vec4(0, 0, 16, 8));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    // Every load makes a new sprite over the one decoded texture.
    auto again = mgr.LoadTexture("shopicon", "shop_1");
    EXPECT_NE(again, sprite);
    EXPECT_EQ(again->texture, sprite->texture);
    EXPECT_FALSE(mgr.LoadTexture("shopicon", "broken"));
    auto all = mgr.LoadAllTexture("shopicon");
    ASSERT_TRUE(all);
    // The folder holds two files, but the one that cannot be decoded is left out of the result
    // without failing the whole call.
    EXPECT_EQ(all->size(), 1u);
    EXPECT_EQ(all->count("shop_1"), 1u);
    // Four calls make four references: shop_1 twice, the broken texture once and the load of all
    // textures once. The broken one counts although it returned nothing, because its bundle did
    // open.
    EXPECT_EQ(mgr.ReferenceCount("shopicon"), 4);
}

TEST_F(AssetMgrTest, TruncatedBundleIsALoadErrorNamingTheBundle) {
    mgr.Init(AssetLoadMode::AssetBundleMode);
    log.Clear();
    // Start-up opens only the shared bundles, so "door" is still closed and the shortened file is
    // read for the first time by the load below.
    fs::resize_file(bundleDir() / "door", fs::file_size(bundleDir() / "door") - 3);
    EXPECT_FALSE(mgr.LoadAsset("door", "Door", AssetType::Prefab));
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "加载 door 出错！");
    // The middle line carries the reader's own reason, so only the bundle name and the word
    // "truncated" are checked, not the full wording.
    EXPECT_NE(errors[1].find("door"), std::string::npos);
    EXPECT_NE(errors[1].find("truncated"), std::string::npos);
    EXPECT_EQ(errors[2], "加载:door:Door错误！！");
    EXPECT_EQ(mgr.ReferenceCount("door"), std::nullopt);
}

TEST_F(AssetMgrTest, MissingManifestOrSharedBundleFailsStartUp) {
    // "Andriod" is both the folder's name and the manifest bundle's name inside it.
    fs::remove(bundleDir() / "Andriod");
    EXPECT_FALSE(mgr.Init(AssetLoadMode::AssetBundleMode));
    EXPECT_TRUE(log.HasError("加载 Andriod 出错！"));
    mgr.Reset();
    // Packing again brings the manifest back, so the second half fails for the missing "shaders"
    // bundle alone.
    Pack();
    fs::remove(bundleDir() / "shaders");
    log.Clear();
    EXPECT_FALSE(mgr.Init(AssetLoadMode::AssetBundleMode));
    EXPECT_TRUE(log.HasError("加载 shaders 出错！"));
    EXPECT_TRUE(log.HasError("加载:shaders错误！！"));
}

TEST_F(AssetMgrTest, AsynchronousLoadsAnswerAfterAFrameEachStepAndOncePerKey) {
    mgr.Init(AssetLoadMode::AssetBundleMode);
    log.Clear();
    // Each callback adds a different weight, so the sum tells which ones ran. A total of 1 after
    // two updates means that the first request answered once, the repeated key (100) was dropped
    // and the failed texture (1000) was never called back.
    int answers = 0;
    mgr.LoadAssetAsync("camera", "points", AssetType::Text,
                       [&](AssetPtr a) { answers += a->Text() == "1 2 3"; });
    mgr.LoadAssetAsync("camera", "points", AssetType::Text, [&](AssetPtr) { answers += 100; });
    mgr.LoadTextureAsync("nothing", "x", [&](SpritePtr) { answers += 1000; });
    mgr.Update();
    EXPECT_EQ(answers, 0);
    // After one update the bundle is open and counted, but the asset is not delivered until the
    // next.
    EXPECT_EQ(mgr.ReferenceCount("camera"), 1);
    mgr.Update();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"加载nothing出错!!", "加载nothing出错，不进入回调！"}));
    // The key is free again once answered.
    mgr.LoadAssetAsync("camera", "points", AssetType::Text, [&](AssetPtr) { answers += 1; });
    mgr.Update();
    mgr.Update();
    EXPECT_EQ(answers, 2);
    // One reference for each answered request: the duplicate dropped earlier took none.
    EXPECT_EQ(mgr.ReferenceCount("camera"), 2);
}

// A cache entry whose references are all given back never counts below zero, whoever releases it.
TEST_F(AssetMgrTest, ReleaseWithNoReferenceLeftIsLoggedAndStopsAtZero) {
    std::string error;
    auto bundle = engine::assets::AssetBundle::LoadFromFile((bundleDir() / "door").string(),
                                                            engine::assets::kDefaultBundlePrefix, error);
    ASSERT_TRUE(bundle) << error;
    // The cache entry is built by hand because the manager removes its entry on the last release,
    // so a count of zero could not be set up through it.
    AssetBundleCache cache(bundle);
    cache.refenceCount = 0;
    EXPECT_FALSE(cache.UnloadAsset("door", false, false));
    EXPECT_EQ(cache.refenceCount, 0);
    EXPECT_TRUE(log.HasError("卸载ab包:door失败，引用计数已为0"));
    EXPECT_TRUE(bundle->Loaded());
    // The return value tells whether the bundle was closed. A forced release closes it even at a
    // count of zero.
    EXPECT_TRUE(cache.UnloadAsset("door", false, true));
    EXPECT_FALSE(bundle->Loaded());
}

TEST_F(AssetMgrTest, TablesAndLanguagesReadTextAssetsThroughTheManager) {
    mgr.Init(AssetLoadMode::AssetBundleMode);
    log.Clear();
    AssetMgrTextSource source;
    EXPECT_EQ(source.LoadText("camera", "points.txt"), "1 2 3");
    EXPECT_EQ(source.LoadText("Camera", "points"), "1 2 3");
    EXPECT_EQ(mgr.ReferenceCount("camera"), 2);
    // Both reads above took a reference, and closing the bundle gives up the two at once.
    source.CloseBundle("camera");
    EXPECT_EQ(mgr.ReferenceCount("camera"), std::nullopt);
    EXPECT_EQ(source.LoadText("appconst_data", "AppConst_Data"), std::nullopt);
    EXPECT_TRUE(log.HasError("加载:appconst_data:AppConst_Data错误！！"));
}
