// Vector art packed into atlases: every picture lands in the atlas under its name at the packer's scale,
// with a gutter that repeats its edge; a picture that does not draw fails the pack naming its file; and the
// bundle's sprites resolve by name, decoded when first asked for or ahead on other threads.
#include <gtest/gtest.h>

#include <charconv>

#include "TempDir.h"
#include "engine/assets/ArtAtlas.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Packer.h"

using namespace engine::assets;

namespace {

// Stands in for the vector renderer: a document "<w>x<h> RRGGBB" fills w*scale by h*scale pixels.
bool FakeRasteriser(std::string_view svg, float scale, engine::Bitmap& out, std::string& error) {
    int w = 0, h = 0;
    unsigned rgb = 0;
    auto x = svg.find('x'), sp = svg.find(' ');
    if (x == std::string_view::npos || sp == std::string_view::npos) {
        error = "not a picture";
        return false;
    }
    std::from_chars(svg.data(), svg.data() + x, w);
    std::from_chars(svg.data() + x + 1, svg.data() + sp, h);
    std::from_chars(svg.data() + sp + 1, svg.data() + svg.size(), rgb, 16);
    out = engine::Bitmap(
        int(float(w) * scale), int(float(h) * scale),
        engine::Color(float(rgb >> 16) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f));
    return true;
}

PackResult packArt(const testutil::TempDir& dir, SvgRasteriser r = FakeRasteriser) {
    PackOptions o;
    o.contentRoots = {dir / "content"};
    o.outDir = dir / "out";
    o.prefixLength = 8;
    o.rasteriseSvg = std::move(r);
    return Pack(o);
}

}  // namespace

TEST(ArtAtlas, EachFolderBecomesOneAtlasWhoseSpritesResolveByName) {
    testutil::TempDir dir;
    dir.Write("content/art/icons/coin.svg", "16x16 ffc93c");
    dir.Write("content/art/icons/gem.svg", "16x16 4fc3f7");
    dir.Write("content/art/icons/banner.svg", "40x10 e84a3c");
    dir.Write("content/art/portraits/headmaster.svg", "64x64 6b4fbb");
    dir.Write("content/art/generate.py", "# the generator beside the pictures is not packed");
    PackResult r = packArt(dir);
    ASSERT_TRUE(r.Ok()) << r.errors[0];

    std::string error;
    auto bundle = AssetBundle::LoadFromFile((dir / "out/icons").string(), 8, error);
    ASSERT_TRUE(bundle) << error;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
    ASSERT_TRUE(AtlasSprites(bundle->LoadAsset("icons", AssetType::Texture, error),
                             bundle->LoadAsset("icons", AssetType::SpriteAtlas, error), sprites, error))
        << error;
    ASSERT_EQ(sprites.size(), 3u);
    // Twice the canvas size, and each rectangle holds its own picture, its gutter the same colour.
    const engine::Sprite& banner = *sprites.at("banner");
    EXPECT_EQ(banner.Size(), glm::vec2(80, 20));
    const engine::Bitmap& pixels = banner.texture->Pixels();
    auto at = [&](const engine::Sprite& s, int dx, int dy) {
        return pixels.ColorAt(int(s.rect.x) + dx, int(s.rect.y) + dy);
    };
    EXPECT_NEAR(at(banner, 0, 0).r, 0xe8 / 255.0, 0.01);
    EXPECT_NEAR(at(banner, -1, -1).r, 0xe8 / 255.0, 0.01) << "the gutter repeats the edge";
    EXPECT_NEAR(at(*sprites.at("gem"), 31, 31).b, 0xf7 / 255.0, 0.01);
    EXPECT_EQ(sprites.at("coin")->texture, sprites.at("gem")->texture) << "one texture for the folder";

    auto resolve =
        MakeBundleSpriteResolver([&] { return (dir / "out").string() + "/"; }, 8, {"icons", "portraits"});
    ASSERT_TRUE(resolve("headmaster"));
    EXPECT_EQ(resolve("headmaster")->Size(), glm::vec2(128, 128));
    EXPECT_TRUE(resolve("coin"));
    EXPECT_FALSE(resolve("no_such_picture"));

    // Decoded ahead on other threads, a missing bundle among them: the same sprites, found in order.
    BundleSprites ahead([&] { return (dir / "out").string() + "/"; }, 8, {"icons", "missing", "portraits"});
    ahead.DecodeAhead({"portraits", "missing", "elsewhere"});
    ahead.DecodeAhead({"icons"});  // a second call starts nothing new
    auto resolveAhead = ahead.Resolver();
    ASSERT_TRUE(resolveAhead("headmaster"));
    EXPECT_EQ(resolveAhead("headmaster")->Size(), glm::vec2(128, 128));
    EXPECT_EQ(resolveAhead("coin")->rect, resolve("coin")->rect);
    EXPECT_FALSE(resolveAhead("no_such_picture"));
}

TEST(ArtAtlas, APictureThatDoesNotDrawFailsThePackNamingIt) {
    testutil::TempDir dir;
    dir.Write("content/art/icons/coin.svg", "16x16 ffc93c");
    dir.Write("content/art/icons/broken.svg", "<svg");
    PackResult r = packArt(dir);
    ASSERT_FALSE(r.Ok());
    EXPECT_NE(r.errors[0].find("broken.svg: not a picture"), std::string::npos) << r.errors[0];
    EXPECT_FALSE(std::filesystem::exists(dir / "out/icons"));

    testutil::TempDir bare;
    bare.Write("content/art/icons/coin.svg", "16x16 ffc93c");
    r = packArt(bare, nullptr);
    ASSERT_FALSE(r.Ok());
    EXPECT_NE(r.errors[0].find("coin.svg: no SVG rasteriser"), std::string::npos) << r.errors[0];
}

TEST(ArtAtlas, PicturesThatCannotFitAreRefused) {
    std::vector<ArtPicture> pictures;
    for (int i = 0; i < 5; ++i) pictures.push_back({"p" + std::to_string(i), engine::Bitmap(60, 60)});
    PackedAtlas atlas;
    std::string error;
    EXPECT_FALSE(PackAtlas(pictures, 2, atlas, error, 128));
    EXPECT_NE(error.find("do not fit"), std::string::npos);
    EXPECT_TRUE(PackAtlas(pictures, 2, atlas, error, 256)) << error;
    EXPECT_NE(atlas.index.find("\"p4\": ["), std::string::npos) << atlas.index;
}
