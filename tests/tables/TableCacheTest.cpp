// The binary table cache: the shipped tables read back from it equal the texts' rows, and a cache that is
// stale, damaged or of another format is refused, the texts read instead and the cache written anew.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "TableTestSupport.h"
#include "engine/assets/BundleFile.h"
#include "tables/FolderTableSource.h"
#include "tables/LocalJsonDataLoader.h"
#include "tables/TableCache.h"
#include "tables/TableFamilies.h"
#include "tables/TableFolderCheck.h"
#include "tables/TableRegistry.h"

namespace {

using tabletest::ScratchDir;
using tabletest::Snapshot;

// The shipped tables with a stamp per bundle, counting the texts it hands out.
class StampedSource : public tables::FolderTableSource {
public:
    StampedSource() : FolderTableSource(QM_SOURCE_DIR "/content/tables") {}
    std::optional<std::string> LoadText(const std::string& bundle, const std::string& asset) override {
        ++texts;
        return FolderTableSource::LoadText(bundle, asset);
    }
    std::string Stamp(const std::string& bundle) override {
        auto it = stamps.find(bundle);
        return it == stamps.end() ? "v1" : it->second;
    }
    int texts = 0;
    std::map<std::string, std::string> stamps;
};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Rewrites the trailing checksum, so that a test reaches the checks behind it.
void Reseal(std::string& bytes) {
    const std::uint32_t crc = engine::assets::Crc32(bytes.data(), bytes.size() - 4);
    std::memcpy(bytes.data() + bytes.size() - 4, &crc, 4);
}

class TableCacheTest : public tabletest::TablesTest {
protected:
    std::optional<tables::LoadError> Load() {
        LocalJsonDataLoader loader;
        loader.cacheFile = cache;
        return loader.LoadInAssetBundle(source);
    }
    ScratchDir dir;
    std::filesystem::path cache = dir.path() / "tables.cache";
    StampedSource source;
};

TEST_F(TableCacheTest, ShippedTablesReadBackFromTheCacheEqualTheTexts) {
    ASSERT_FALSE(Load());
    ASSERT_TRUE(std::filesystem::exists(cache));
    const int firstTexts = source.texts;
    EXPECT_EQ(firstTexts, int(tables::AllTables().size()));
    const auto fromTexts = Snapshot();
    const int tuning = AppConst_Data::DataArray.WishHouseCD;
    const int rooms = ClassRoomBasic_DataBase::GetArrayLenth(1);

    tables::ClearAllTables();
    ASSERT_FALSE(Load());
    EXPECT_EQ(source.texts, firstTexts) << "the second load read texts";
    EXPECT_EQ(Snapshot(), fromTexts);
    // The holders' lengths and the one-object table come back too, not only the rows.
    EXPECT_EQ(AppConst_Data::DataArray.WishHouseCD, tuning);
    EXPECT_EQ(ClassRoomBasic_DataBase::GetArrayLenth(1), rooms);
    EXPECT_GT(rooms, 0);
}

TEST_F(TableCacheTest, RefusedCachesFallBackToTheTextsAndAreWrittenAnew) {
    ASSERT_FALSE(Load());
    const auto fromTexts = Snapshot();
    const std::string good = ReadAll(cache);
    const std::string bundle = tables::BundleName("ClassRoomBasic_1_Data");
    struct Case {
        const char* name;
        std::function<void(std::string& bytes, StampedSource& source)> spoil;
    };
    const Case cases[] = {
        {"a bundle changed", [&](std::string&, StampedSource& s) { s.stamps[bundle] = "v2"; }},
        {"a byte flipped", [](std::string& b, StampedSource&) { b[b.size() / 2] ^= 0x5A; }},
        {"cut short", [](std::string& b, StampedSource&) { b.resize(b.size() / 3); }},
        {"empty", [](std::string& b, StampedSource&) { b.clear(); }},
        {"another format version",
         [](std::string& b, StampedSource&) {
             b[4] = char(tables::kTableCacheVersion + 1);
             Reseal(b);
         }},
        {"another row layout",
         [](std::string& b, StampedSource&) {
             b[8] ^= 1;
             Reseal(b);
         }},
        // The first table's row count made huge behind a valid checksum: the reader must not trust it.
        {"a row count past the bytes",
         [](std::string& b, StampedSource&) {
             const size_t nameAt = 4 + 4 + 8 + 4;
             std::uint32_t n = 0;
             std::memcpy(&n, b.data() + nameAt, 4);
             size_t at = nameAt + 4 + n;  // past the asset name
             std::memcpy(&n, b.data() + at, 4);
             at += 4 + n + 4;  // past the stamp and the payload's length
             const std::uint32_t huge = 0x7FFFFFFF;
             std::memcpy(b.data() + at, &huge, 4);
             Reseal(b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        StampedSource spoiled;
        c.spoil(bytes, spoiled);
        WriteAll(cache, bytes);
        tables::ClearAllTables();
        LocalJsonDataLoader loader;
        loader.cacheFile = cache;
        ASSERT_FALSE(loader.LoadInAssetBundle(spoiled));
        EXPECT_EQ(spoiled.texts, int(tables::AllTables().size())) << "the texts were not read";
        EXPECT_EQ(Snapshot(), fromTexts);
        // The cache now matches the source again and serves the next load alone.
        tables::ClearAllTables();
        const int before = spoiled.texts;
        ASSERT_FALSE(loader.LoadInAssetBundle(spoiled));
        EXPECT_EQ(spoiled.texts, before);
        EXPECT_EQ(Snapshot(), fromTexts);
    }
}

TEST_F(TableCacheTest, ASourceWithoutStampsNeverWritesACache) {
    tables::FolderTableSource plain(QM_SOURCE_DIR "/content/tables");
    LocalJsonDataLoader loader;
    loader.cacheFile = cache;
    ASSERT_FALSE(loader.LoadInAssetBundle(plain));
    EXPECT_FALSE(std::filesystem::exists(cache));
    EXPECT_GT(ClassRoomBasic_DataBase::GetArrayLenth(1), 0);
}

}  // namespace

// Tables that break a rule are refused from the cache as from the texts, in the checker's words, and a load
// from the texts that is refused writes no cache.
TEST_F(TableCacheTest, TablesTheCheckerRefusesAreRefusedFromTheCacheToo) {
    ASSERT_FALSE(Load());
    // A cache whose stamps match but whose rows break a rule: what a cache of broken bundles holds.
    tables::FindTable("CanTingBase_3_Data")->clear();
    std::string why;
    ASSERT_TRUE(tables::WriteTableCache(cache, source, why)) << why;
    tables::TableCheck check;
    tables::CheckLoadedTables(check);
    ASSERT_FALSE(check.problems.empty());
    const std::string words = check.problems.front().ToString();
    EXPECT_NE(words.find("table CanTingBase_3_Data"), std::string::npos) << words;
    EXPECT_NE(words.find("needs at least 1 rows"), std::string::npos) << words;

    tables::ClearAllTables();
    const int texts = source.texts;
    auto error = Load();
    ASSERT_TRUE(error);
    EXPECT_EQ(source.texts, texts) << "the rows came from the texts, not the cache";
    EXPECT_EQ(error->ToString(), words);

    std::filesystem::remove(cache);
    tables::ClearAllTables();
    source.stamps.clear();
    class Emptied : public StampedSource {
    public:
        std::optional<std::string> LoadText(const std::string& bundle, const std::string& asset) override {
            if (asset == "CanTingBase_3_Data") return std::string("[]");
            return StampedSource::LoadText(bundle, asset);
        }
    } emptied;
    LocalJsonDataLoader loader;
    loader.cacheFile = cache;
    error = loader.LoadInAssetBundle(emptied);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ToString(), words);
    EXPECT_FALSE(std::filesystem::exists(cache));
}
