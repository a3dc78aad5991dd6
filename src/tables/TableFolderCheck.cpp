// The content check of a folder of tables.
#include "tables/TableFolderCheck.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/log/Log.h"
#include "tables/LanguageMgr.h"
#include "tables/TableRegistry.h"

namespace tables {

// Runs the table rules either on rows already in the holders or on a folder of JSON files that it
// loads itself. Both paths collect problems in a TableCheck, table by table in LoadOrder(), and
// apply the rules that join tables last, since those need every holder filled. The
// RefuseUnsoundTables overloads reduce the result to one error, while CheckFolder returns the
// whole list and leaves the holders empty.
const char* const kLanguageCodes[15] = {"CN", "EN", "TEN",  "DE",  "JP",  "KR", "FR", "RU",
                                        "ES", "PT", "Thai", "Itl", "IND", "ID", "Vi"};

namespace {

namespace fs = std::filesystem;

// An empty file still counts as read and gives an empty string; `out` is untouched when the file
// can't be opened.
bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

void CheckOne(const TableAsset& table, TableCheck& check) {
    // Must be set before the rules run, because Report() stamps this name on each problem.
    check.table = std::string(table.asset);
    table.check(check);
}

}  // namespace

void CheckLoadedTables(TableCheck& check) {
    for (const TableAsset* table : LoadOrder()) CheckOne(*table, check);
    CheckAcrossTables(check);
}

namespace {
double lastRulesSeconds = 0;
}

double LastRulesSeconds() {
    return lastRulesSeconds;
}

namespace {

// Logs every problem but returns just the first: with three problems, its reason ends in "(and 2
// more problem(s), in the log)".
std::optional<LoadError> Refuse(const TableCheck& check) {
    if (check.problems.empty()) return std::nullopt;
    for (const LoadError& problem : check.problems) engine::log::Error("tables: {}", problem.ToString());
    LoadError first = check.problems.front();
    if (check.problems.size() > 1)
        first.reason += fmt::format(" (and {} more problem(s), in the log)", check.problems.size() - 1);
    return first;
}

}  // namespace

std::optional<LoadError> RefuseUnsoundTables() {
    const auto start = std::chrono::steady_clock::now();
    TableCheck check;
    CheckLoadedTables(check);
    lastRulesSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return Refuse(check);
}

// Takes problems already found per table, so only the cross-table rules run here. The given
// problems stay in front and supply the returned error.
std::optional<LoadError> RefuseUnsoundTables(std::vector<LoadError> tableProblems) {
    const auto start = std::chrono::steady_clock::now();
    TableCheck check;
    check.problems = std::move(tableProblems);
    CheckAcrossTables(check);
    lastRulesSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return Refuse(check);
}

TableCheck CheckFolder(const fs::path& folder, const std::optional<fs::path>& languageFolder) {
    TableCheck check;
    std::map<std::string, LanguageData> languages;
    if (languageFolder) {
        for (const char* code : kLanguageCodes) {
            std::string text;
            std::string file = std::string(code) + ".txt";
            if (!ReadFile(*languageFolder / file, text)) {
                check.Add(
                    {file, -1, "", "", "missing language file " + (*languageFolder / file).string(), 0});
                continue;
            }
            if (auto error = LanguageMgr::ParseSheets(text, languages[code])) {
                check.Add({file, -1, "", "", *error, 0});
                // languages[code] created the entry before parsing, so a failed one is removed to
                // keep text keys from being checked against it.
                languages.erase(code);
            }
        }
    }
    // Map nodes don't move, so these pointers hold until the local map is destroyed on return; the
    // list is cleared before that.
    for (auto& [code, data] : languages) check.languages.emplace_back(code, &data);

    ClearAllTables();
    std::set<std::string> known;
    for (const TableAsset* table : LoadOrder()) {
        std::string asset(table->asset);
        fs::path path = folder / (asset + ".json");
        known.insert(asset + ".json");
        std::string text;
        if (!ReadFile(path, text)) {
            check.Add({asset, -1, "", "", "missing file " + path.string(), 0});
            continue;
        }
        if (auto error = table->load(text)) {
            check.Add(*error);
            continue;
        }
        CheckOne(*table, check);
    }
    std::error_code ec;
    // With `ec`, a folder that can't be opened yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".json" && !known.count(name))
            check.Add({name, -1, "", "", "not a table of the game (misspelt asset name?)", 0});
    }
    CheckAcrossTables(check);
    ClearAllTables();
    check.languages.clear();
    return check;
}

}  // namespace tables
