// Bundle files: round trip, lookup by name, and damaged files that must fail cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFile.h"

using namespace engine::assets;

namespace {

constexpr std::uint64_t kPrefix = 24;

std::string writeSample(const testutil::TempDir& dir) {
    BundleWriter w;
    w.Add("AppConst_Data", ".json", AssetType::Text, std::string_view(R"([{"a":1}])"));
    w.Add("CN", ".txt", AssetType::Text, std::string_view("[[\"hello\"]]"));
    w.Add("Door", ".json", AssetType::Prefab, std::string_view(R"({"name":"Door"})"));
    w.Add("empty", "", AssetType::Binary, std::vector<std::uint8_t>{});
    std::string path = (dir / "sample").string();
    std::string error;
    EXPECT_TRUE(w.Write(path, kPrefix, error)) << error;
    return path;
}

std::vector<char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeAll(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

}  // namespace

TEST(BundleFile, Crc32MatchesTheStandardCheckValues) {
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    std::string_view fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(Crc32(fox.data(), fox.size()), 0x414FA339u);
    // In pieces, seeded with the crc so far.
    EXPECT_EQ(Crc32(fox.data() + 13, fox.size() - 13, Crc32(fox.data(), 13)), 0x414FA339u);
    EXPECT_EQ(Crc32("", 0), 0u);
}

TEST(BundleFile, RoundTripsTypedAssetsBehindThePrefix) {
    testutil::TempDir dir;
    std::string path = writeSample(dir);
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(path, kPrefix, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Name(), "sample");
    ASSERT_EQ(bundle->Index().size(), 4u);

    auto table = bundle->LoadAsset("AppConst_Data", AssetType::Text, error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->Text(), R"([{"a":1}])");
    // Names answer with or without their extension and in any case; kinds must match when asked.
    EXPECT_TRUE(bundle->LoadAsset("CN.txt", AssetType::Text, error));
    EXPECT_TRUE(bundle->LoadAsset("cn", std::nullopt, error));
    EXPECT_FALSE(bundle->LoadAsset("Door", AssetType::Text, error));
    EXPECT_NE(error.find("Door"), std::string::npos);
    EXPECT_EQ(bundle->LoadAsset("Door", AssetType::Prefab, error)->Type(), AssetType::Prefab);
    EXPECT_EQ(bundle->LoadAllAssets(AssetType::Text).size(), 2u);
    EXPECT_TRUE(bundle->LoadAsset("empty", std::nullopt, error)->Bytes().empty());
    // The same asset loads as the same object while it lives.
    EXPECT_EQ(bundle->LoadAsset("CN", AssetType::Text, error),
              bundle->LoadAsset("CN.txt", std::nullopt, error));
}

// A small bundle is read whole at its opening; a large one keeps its file and reads each asset from it. Both
// give every asset's bytes, checked: assets before, across and past the end of the first read.
TEST(BundleFile, AssetsOfSmallAndLargeBundlesReadWholeAndChecked) {
    testutil::TempDir dir;
    auto bytes = [](std::size_t n, std::uint8_t seed) {
        std::vector<std::uint8_t> b(n);
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 9));
        return b;
    };
    for (std::size_t big : {std::size_t(1000), std::size_t(100000), std::size_t(400000)}) {
        const std::vector<std::vector<std::uint8_t>> assets = {bytes(300, 1), bytes(big, 2), bytes(5000, 3)};
        BundleWriter w;
        for (std::size_t i = 0; i < assets.size(); ++i)
            w.Add("a" + std::to_string(i), ".bin", AssetType::Binary, assets[i]);
        const std::string path = (dir / ("sized" + std::to_string(big))).string();
        std::string error;
        ASSERT_TRUE(w.Write(path, kPrefix, error)) << error;
        for (bool damage : {false, true}) {
            if (damage) {
                std::vector<char> file = readAll(path);
                file[file.size() - 10] = char(file[file.size() - 10] ^ 0x5A);  // inside the last asset
                writeAll(path, file);
            }
            auto bundle = AssetBundle::LoadFromFile(path, kPrefix, error);
            ASSERT_TRUE(bundle) << error;
            for (std::size_t i = 0; i < assets.size(); ++i) {
                auto asset = bundle->LoadAsset("a" + std::to_string(i), AssetType::Binary, error);
                if (damage && i == 2) {
                    EXPECT_FALSE(asset) << big;
                    EXPECT_NE(error.find("corrupt"), std::string::npos) << error;
                    continue;
                }
                ASSERT_TRUE(asset) << big << " " << i << ": " << error;
                EXPECT_EQ(asset->Bytes(), assets[i]) << big << " " << i;
            }
        }
    }
}

TEST(BundleFile, UnloadKeepsOrDestroysLoadedAssets) {
    testutil::TempDir dir;
    std::string path = writeSample(dir);
    std::string error;
    for (bool destroy : {false, true}) {
        auto bundle = AssetBundle::LoadFromFile(path, kPrefix, error);
        auto table = bundle->LoadAsset("CN", AssetType::Text, error);
        bundle->Unload(destroy);
        EXPECT_FALSE(bundle->Loaded());
        EXPECT_EQ(table->Alive(), !destroy);
        EXPECT_EQ(table->Text().empty(), destroy);
        EXPECT_FALSE(bundle->LoadAsset("CN", AssetType::Text, error));
    }
}

TEST(BundleFile, WrongPrefixOrMissingFileFailsNamingTheFile) {
    testutil::TempDir dir;
    std::string path = writeSample(dir);
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromFile(path, kPrefix + 1, error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_FALSE(AssetBundle::LoadFromFile((dir / "nothing").string(), kPrefix, error));
    EXPECT_NE(error.find("nothing"), std::string::npos);
}

// Every truncation length and every flipped byte must give an error (at open or at load), never a
// crash or a read past the end. Run under ASan this also catches out-of-bounds reads.
TEST(BundleFile, EveryTruncationAndEveryFlippedByteFailsCleanly) {
    testutil::TempDir dir;
    std::string path = writeSample(dir);
    const std::vector<char> good = readAll(path);
    std::string damaged = (dir / "damaged").string();
    auto loadsEverything = [&](std::string& error) {
        auto b = AssetBundle::LoadFromFile(damaged, kPrefix, error);
        if (!b) return false;
        for (const IndexEntry& e : b->Index())
            if (!b->LoadAsset(e.name, e.type, error)) return false;
        return true;
    };
    for (std::size_t n = 0; n < good.size(); ++n) {
        writeAll(damaged, std::vector<char>(good.begin(), good.begin() + n));
        std::string error;
        EXPECT_FALSE(loadsEverything(error)) << "truncated to " << n;
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    }
    for (std::size_t i = kPrefix; i < good.size(); ++i) {
        std::vector<char> bad = good;
        bad[i] = char(bad[i] ^ 0x5A);
        writeAll(damaged, bad);
        std::string error;
        EXPECT_FALSE(loadsEverything(error)) << "byte " << i << " flipped";
    }
    // The prefix is not part of the bundle: damage there is harmless.
    std::vector<char> prefixed = good;
    prefixed[3] = char(prefixed[3] ^ 0x5A);
    writeAll(damaged, prefixed);
    std::string error;
    EXPECT_TRUE(loadsEverything(error)) << error;
}
