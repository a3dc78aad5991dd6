// Helpers of the table tests: log capture, a scratch folder with a minimal table set, clean holders.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/log/Log.h"
#include "tables/GameLink.h"
#include "tables/LanguageMgr.h"
#include "tables/TableCache.h"
#include "tables/TableRegistry.h"
#include "tables/TableSource.h"

namespace tabletest {

using LogCapture = testutil::LogCapture;

// Every table's rows as the cache encodes them: equal snapshots mean equal rows, column by column.
inline std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> out;
    for (const tables::TableAsset& t : tables::AllTables()) {
        tables::CacheWriter w;
        t.encode(w);
        out[std::string(t.asset)] = std::move(w.out);
    }
    return out;
}

inline std::vector<std::string> Infos(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.lines)
        if (line.level == engine::log::Level::Info) out.push_back(line.text);
    return out;
}

// The shipped tuning object with `overrides` (`"Key": value, ...`) written after it: the later key wins.
// Every tuning key must be present, so tests start from a complete object.
inline std::string Tuning(const std::string& overrides = "") {
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/content/tables/AppConst_Data.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (overrides.empty()) return text;
    size_t close = text.rfind('}');
    return text.substr(0, close) + ",\n" + overrides + "}";
}

// A folder under the system's temporary folder, removed with its content at the end.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("qm_tables_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(m_path / name, std::ios::binary) << text;
    }
    // Every table present and empty ("[]"), the one-object tuning table the shipped one.
    void WriteEmptyTables() const {
        for (const tables::TableAsset& t : tables::AllTables())
            Write(std::string(t.asset) + ".json", t.asset == "AppConst_Data" ? Tuning() : "[]");
    }
    // The shipped tables, which keep every rule the start-up holds them to, as <asset><extension>.
    void WriteShippedTables(const std::string& extension = ".json") const {
        for (const tables::TableAsset& t : tables::AllTables())
            std::filesystem::copy_file(ShippedTable(t.asset), m_path / (std::string(t.asset) + extension),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    static std::filesystem::path ShippedTable(std::string_view asset) {
        return std::filesystem::path(QM_SOURCE_DIR) / "content/tables" / (std::string(asset) + ".json");
    }

private:
    std::filesystem::path m_path;
};

inline std::string FixturePath(const std::string& name) {
    return std::string(QM_SOURCE_DIR) + "/tests/tables/fixtures/" + name;
}

// Every test starts and ends with empty holders, no language and no links.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        tables::ClearAllTables();
        tables::Link() = tables::GameLink{};
        tables::SetTextSource(nullptr);
        LanguageMgr::_languageData.LanguageArray.clear();
        LanguageMgr::loadLuanguageName.clear();
    }
    // Loads one table from text through its generated loader.
    static std::optional<tables::LoadError> Load(std::string_view asset, const std::string& text) {
        const tables::TableAsset* t = tables::FindTable(asset);
        EXPECT_NE(t, nullptr) << asset;
        return t ? t->load(text) : std::nullopt;
    }
};

}  // namespace tabletest
