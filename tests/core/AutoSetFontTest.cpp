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

using namespace core;

namespace {

class FakeText : public engine::Component, public IFontText {
public:
    const engine::assets::AssetPtr& font() const override { return font_; }
    void SetFont(engine::assets::AssetPtr f) override {
        font_ = std::move(f);
        ++sets;
    }
    engine::assets::AssetPtr font_;
    int sets = 0;
};

}  // namespace

TEST(AutoSetFont, PicksTheFontByFlagOrLanguage) {
    testutil::TempDir dir;
    testutil::LogCapture log;
    // No font named "cn": the Chinese pick fails at start-up.
    dir.Write("content/fonts/fonts/en.ttf", "en");
    dir.Write("content/fonts/fonts/NotoSerifThai-Regular.ttf", "thai");
    engine::assets::PackOptions o;
    o.contentRoots = {dir / "content"};
    o.outDir = dir / "StreamingAssets/AllAssetBundles/Andriod";
    o.prefixLength = engine::assets::kDefaultBundlePrefix;
    ASSERT_TRUE(engine::assets::Pack(o).Ok());
    AB_ResFilePath::SetStreamingAssetPath((dir / "StreamingAssets").string());
    AssetMgr& assets = AssetMgr::Instance();
    assets.Reset();
    assets.Init(AssetLoadMode::AssetBundleMode);
    EXPECT_TRUE(log.HasError("找不到中文"));

    struct Case {
        bool en, cn, thai;
        int language;
        std::string expect;  // font name, "" for the built-in one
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
        auto* text = object->AddComponent<FakeText>();
        auto* auto_ = object->AddComponent<AutoSetFont>();
        auto_->EN = c.en, auto_->CN = c.cn, auto_->Thai = c.thai;
        world.Step(0.02);
        EXPECT_EQ(text->font_ ? text->font_->Name() : "", c.expect) << c.en << c.cn << c.thai << c.language;
        EXPECT_EQ(log.HasError("固定字体为空"), c.emptyFontLogged);
        // The built-in font is already there, so it is not assigned again.
        if (c.expect.empty()) EXPECT_EQ(text->sets, 0);
    }
    // Without a text beside it, nothing happens.
    auto* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<AutoSetFont>()->CN = true;
    log.Clear();
    world.Step(0.02);
    EXPECT_TRUE(log.lines.empty());
    AutoSetFont::LanguageIndex = nullptr;
    assets.Reset();
}
