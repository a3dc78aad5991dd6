// The packer: where content files land, incremental repacks, content errors naming their file, and failed
// packs that leave the previous output as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "TempDir.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Packer.h"

using namespace engine::assets;
namespace fs = std::filesystem;

namespace {

// Packs the content folder under the test's temporary directory into its out folder. The tests
// share this one setup, so a second call on the same directory is an incremental repack over what
// the first one left, unless force is set.
PackResult pack(const testutil::TempDir& dir, bool force = false) {
    PackOptions o;
    o.contentRoots = {dir / "content"};
    o.outDir = dir / "out";
    // Has to equal the prefix length given to LoadFromFile below, since the reader skips that many
    // bytes before the bundle starts.
    o.prefixLength = 8;
    o.force = force;
    return Pack(o);
}

// Lays down eight packable files that make seven bundles, because the two sounds share one. The
// counts in the tests below rest on these numbers, so a file added here changes them.
void writeContent(const testutil::TempDir& dir) {
    dir.Write("content/tables/AppConst_Data.json", "[{}]");
    dir.Write("content/tables/make_tables.py", "# a generator beside the tables is not packed");
    dir.Write("content/languages/CN.txt", "[[\"你好\"]]");
    // Sources of generated tables and languages stay out of the bundles.
    dir.Write("content/languages/keys.json", "{}");
    dir.Write("content/languages/source/001_common.txt", "0 | 你好 | hello");
    dir.Write("content/tables/generator/curves.json", "{}");
    // The name inside has to match the file's own name; the error cases below show a mismatch
    // being refused.
    dir.Write("content/prefabs/AI_Basic.json", R"({"name": "AI_Basic", "children": [{"name": "Hat"}]})");
    dir.Write("content/scenes/Loading.json", R"({"name": "Loading", "objects": [{"name": "Root"}]})");
    dir.Write("content/sounds/sounds/click.wav", "RIFF");
    dir.Write("content/sounds/sounds/getgold.wav", "RIFF");
    // The bundle takes its name from ShopIcon, in lower case; the deeper folder plays no part in
    // it.
    dir.Write("content/textures/ShopIcon/deep/shop_1.png", "PNG");
    // A .ref file holds a path to the real file, relative to the folder the .ref is in: three
    // steps up from content/fonts/fonts is the temporary directory, where extern lies. The
    // trailing newline must not become part of the path.
    dir.Write("content/fonts/fonts/en.ttf.ref", "../../../extern/NotoSans.ttf\n");
    dir.Write("extern/NotoSans.ttf", "font bytes");
}

}  // namespace

TEST(Packer, LayoutRuleNamesBundlesAndAssets) {
    testutil::TempDir dir;
    writeContent(dir);
    ContentScan scan = ScanContent({dir / "content"});
    ASSERT_TRUE(scan.errors.empty()) << scan.errors[0];
    struct Case {
        const char* bundle;
        const char* asset;
        AssetType type;
    } cases[] = {
        {"appconst_data", "AppConst_Data", AssetType::Text}, {"cn", "CN", AssetType::Text},
        {"ai_basic", "AI_Basic", AssetType::Prefab},         {"loading", "Loading", AssetType::Scene},
        {"sounds", "click", AssetType::AudioClip},           {"sounds", "getgold", AssetType::AudioClip},
        {"shopicon", "shop_1", AssetType::Texture},          {"fonts", "en", AssetType::Font},
    };
    // The loop over the cases only proves that the expected files are there. The total catches
    // extras: if make_tables.py or keys.json were picked up, it would be 9 instead of 8.
    std::size_t total = 0;
    for (auto& [bundle, files] : scan.bundles) total += files.size();
    EXPECT_EQ(total, std::size(cases));
    for (const Case& c : cases) {
        auto it = scan.bundles.find(c.bundle);
        ASSERT_NE(it, scan.bundles.end()) << c.bundle;
        bool found = false;
        for (const ContentFile& f : it->second) found |= f.name == c.asset && f.type == c.type;
        EXPECT_TRUE(found) << c.bundle << "/" << c.asset;
    }
    // The asset is called en after its .ref file, while its source is the font that file points
    // to.
    EXPECT_EQ(scan.bundles["fonts"][0].source.filename(), "NotoSans.ttf");
}

TEST(Packer, RepacksOnlyChangedBundlesAndKeepsTheManifestCurrent) {
    testutil::TempDir dir;
    writeContent(dir);
    PackResult first = pack(dir);
    ASSERT_TRUE(first.Ok()) << first.errors[0];
    // The manifest bundle, out/Andriod, is written as well but is not part of this count.
    EXPECT_EQ(first.written, 7);

    PackResult again = pack(dir);
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.upToDate, 7);

    // A changed input rewrites only its bundle; a deleted output is rebuilt; vanished content is removed.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The new text differs in length as well as in write time.
    dir.Write("content/sounds/sounds/click.wav", "RIFF-longer");
    // The source of cn is untouched, so comparing inputs alone would call it up to date; the
    // packer must also notice that its output is gone.
    fs::remove(dir / "out/cn");
    fs::remove(dir / "content/tables/AppConst_Data.json");
    PackResult third = pack(dir);
    ASSERT_TRUE(third.Ok());
    // The two are sounds, for the changed click, and cn, for the deleted output. The one removed
    // is appconst_data, whose only source file is gone.
    EXPECT_EQ(third.written, 2);
    EXPECT_EQ(third.removed, 1);
    EXPECT_FALSE(fs::exists(dir / "out/appconst_data"));

    std::string error;
    auto sounds = AssetBundle::LoadFromFile((dir / "out/sounds").string(), 8, error);
    ASSERT_TRUE(sounds) << error;
    EXPECT_EQ(sounds->LoadAsset("click", AssetType::AudioClip, error)->Text(), "RIFF-longer");

    auto manifestBundle = AssetBundle::LoadFromFile((dir / "out/Andriod").string(), 8, error);
    ASSERT_TRUE(manifestBundle) << error;
    auto asset = manifestBundle->LoadAsset(kManifestAssetName, AssetType::Manifest, error);
    ASSERT_TRUE(asset) << error;
    auto manifest = AssetBundleManifest::Parse(asset->Text(), error);
    ASSERT_TRUE(manifest) << error;
    // The list is in name order, lacks the removed appconst_data, and does not include the
    // manifest's own bundle.
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (std::vector<std::string>{"ai_basic", "cn", "fonts", "loading", "shopicon", "sounds"}));

    // Nothing has changed since the third pack, so without force this would be 0.
    EXPECT_EQ(pack(dir, /*force=*/true).written, 6);
}

TEST(Packer, ContentErrorsNameTheirFileAndWriteNothingBad) {
    struct Case {
        const char* file;
        std::string text;
        // Text that must appear in the first error; it is either the file's name or the words that
        // tell the fault.
        const char* expect;
    } cases[] = {
        // Deep nesting would exhaust the game's parsers: refused in tables, languages and prefabs.
        {"content/tables/Deep_Data.json",
         "[{\"x\": " + std::string(50000, '[') + std::string(50000, ']') + "}]", "nested"},
        {"content/languages/XX.txt", std::string(50000, '[') + std::string(50000, ']'), "nested"},
        {"content/prefabs/Bad.json", "{\"name\": \"Bad\", \"x\": " + std::string(50000, '[') + "}", "nested"},
        {"content/prefabs/Bad.json", R"({"name": "Bad", "children": [{"nmae": "x"}]})", "Bad.json"},
        {"content/prefabs/Bad.json", R"({"name": "Bad", "transform": {"position": [1, 2]}})", "position"},
        {"content/prefabs/Bad.json", R"({"name": "Bad", "components": [{"fields": {}}]})", "type"},
        {"content/prefabs/Bad.json", R"({"name": "Good"})", "not \"Bad\""},
        {"content/prefabs/Bad.json", R"({"name": "Bad", "children": [{"prefab": ""}]})", "prefab"},
        {"content/scenes/Bad.json", R"({"name": "Bad", "objects": [)", "Bad.json"},
        {"content/fonts/fonts/cn.ttc.ref", "/no/such/font.ttc", "cn.ttc.ref"},
        {"content/data/Andriod.bin", "x", "manifest"},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case, because several cases write the same Bad.json and an
        // earlier output must not hide a result.
        testutil::TempDir dir;
        dir.Write(c.file, c.text);
        // A valid prefab beside the bad file, so the failure can only come from the case's own
        // file.
        dir.Write("content/prefabs/Twin.json", R"({"name": "Twin"})");
        PackResult r = pack(dir);
        ASSERT_FALSE(r.Ok()) << c.file << ": " << c.text;
        EXPECT_NE(r.errors[0].find(c.expect), std::string::npos) << r.errors[0];
        EXPECT_FALSE(fs::exists(dir / "out/bad"));
    }
    testutil::TempDir dir;
    // Two different paths that claim the same asset: the packer must refuse them rather than let
    // one silently replace the other.
    dir.Write("content/prefabs/Twin.json", R"({"name": "Twin"})");
    dir.Write("content/prefabs/twin/Twin.json", R"({"name": "Twin"})");
    PackResult r = pack(dir);
    ASSERT_FALSE(r.Ok());
    EXPECT_NE(r.errors[0].find("two files"), std::string::npos) << r.errors[0];
}

namespace {

// Maps each file's path, relative to the folder, to its bytes, so two snapshots compare equal only
// if the same files hold the same contents. Empty folders do not show up, and the folder must
// exist or the iterator throws.
std::map<std::string, std::string> folderBytes(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[fs::relative(e.path(), folder).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return out;
}

}  // namespace

// A pack that fails anywhere leaves the previous output byte for byte, even when other bundles had changed
// or vanished and would have been rewritten or removed; the next good pack goes through as usual.
TEST(Packer, AFailedPackLeavesThePreviousOutputAsItWas) {
    testutil::TempDir dir;
    writeContent(dir);
    ASSERT_TRUE(pack(dir).Ok());
    const auto before = folderBytes(dir / "out");
    dir.Write("content/tables/AppConst_Data.json", "[{\"changed\": 1}]");
    fs::remove(dir / "content/scenes/Loading.json");
    dir.Write("content/tables/Deep_Data.json",
              "[{\"x\": " + std::string(50000, '[') + std::string(50000, ']') + "}]");
    // Lists only the top level of the temporary directory, after the content edits and just before
    // the failing pack, so any new entry afterwards comes from that pack.
    std::vector<fs::path> beside;
    for (const auto& e : fs::directory_iterator(dir.path())) beside.push_back(e.path());
    PackResult failed = pack(dir);
    ASSERT_FALSE(failed.Ok());
    EXPECT_EQ(folderBytes(dir / "out"), before);
    std::vector<fs::path> after;
    for (const auto& e : fs::directory_iterator(dir.path())) after.push_back(e.path());
    // Directory iteration has no specified order, so both lists are sorted before they are
    // compared.
    std::sort(beside.begin(), beside.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, beside) << "the work folder was left behind";

    // Only the bad table goes; the changed AppConst_Data and the missing Loading scene are still
    // waiting to be packed.
    fs::remove(dir / "content/tables/Deep_Data.json");
    PackResult good = pack(dir);
    ASSERT_TRUE(good.Ok()) << good.errors[0];
    // Would be 0 if the failed pack had already recorded the changed table as done. The removal
    // counted next is the loading bundle.
    EXPECT_GT(good.written, 0);
    EXPECT_GE(good.removed, 1);
    EXPECT_NE(folderBytes(dir / "out"), before);
}
