// AutoSetFont: fixed fonts by flag, the Thai font by language, and the built-in font otherwise.
#include "core/AutoSetFont.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempDir.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Packer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

using namespace core;

// Packs a content folder that holds only two fonts, starts the asset manager on it and runs one
// world step for each row, after which the Text beside AutoSetFont should hold the chosen font.
// The flags and the language are set before the step, since that is when the pick is made. The
// manager and the language hook are shared by the whole process, so both are reset at the end.
TEST(AutoSetFont, PicksTheFontByFlagOrLanguage) {
    testutil::TempDir dir;
    testutil::LogCapture log;
    // No font named "cn": the Chinese pick fails at start-up.
    dir.Write("content/fonts/fonts/en.ttf.ref", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
    dir.Write("content/fonts/fonts/NotoSerifThai-Regular.ttf.ref",
              "/usr/share/fonts/truetype/noto/NotoSerifThai-Regular.ttf");
    engine::assets::PackOptions o;
    o.contentRoots = {dir / "content"};
    o.outDir = dir / "StreamingAssets/AllAssetBundles/Andriod";
    o.prefixLength = engine::assets::kDefaultBundlePrefix;
    ASSERT_TRUE(engine::assets::Pack(o).Ok());
    AB_ResFilePath::SetStreamingAssetPath((dir / "StreamingAssets").string());
    AssetMgr& assets = AssetMgr::Instance();
    assets.Reset();
    // The result is not asserted, as this folder has no shaders or materials; the rows need only
    // the fonts.
    assets.Init(AssetLoadMode::AssetBundleMode);
    EXPECT_TRUE(log.HasError("找不到中文"));

    // EN wins even when all three flags are set. With no flag, language 11 picks the Thai font and
    // language 1 the built-in chain.
    struct Case {
        bool en, cn, thai;
        int language;
        std::string expect;  // the first font of the text's chain, "" for the built-in chain
        bool emptyFontLogged;
    } cases[] = {
        {true, false, false, 0, "en", false},
        {true, true, true, 11, "en", false},
        {false, true, false, 0, "", true},
        {false, false, true, 0, "NotoSerifThai-Regular", false},
        {false, false, false, 11, "NotoSerifThai-Regular", false},
        {false, false, false, 1, "", false},
    };
    engine::World world;
    for (const Case& c : cases) {
        log.Clear();
        AutoSetFont::LanguageIndex = [&] { return c.language; };
        auto* object = engine::GameObject::Create("Label");
        auto* text = object->AddComponent<engine::Text>();
        auto* auto_ = object->AddComponent<AutoSetFont>();
        auto_->EN = c.en, auto_->CN = c.cn, auto_->Thai = c.thai;
        world.Step(0.02);
        std::string shown = text->fonts ? text->fonts->fonts.front()->Name() : "";
        EXPECT_EQ(shown, c.expect) << c.en << c.cn << c.thai << c.language;
        EXPECT_EQ(log.HasError("固定字体为空"), c.emptyFontLogged);
    }
    // Without a text beside it, nothing happens.
    auto* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<AutoSetFont>()->CN = true;
    log.Clear();
    world.Step(0.02);
    EXPECT_TRUE(log.lines.empty());
    // The lambda refers to this test's local rows, so the static hook must not outlive them.
    AutoSetFont::LanguageIndex = nullptr;
    assets.Reset();
}
