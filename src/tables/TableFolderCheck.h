// Checks a folder of table files (and optionally the language files) as the game would read them.
#pragma once

#include <filesystem>
#include <optional>

#include "tables/TableCheck.h"

namespace tables {

// The fifteen language codes in setting order 1 to 15.
extern const char* const kLanguageCodes[15];

// Reads <folder>/<asset>.json for every table into the holders, applies every content rule and, when
// `languageFolder` is given, checks the text keys against each <code>.txt found there. Leaves the holders
// empty afterwards. Every problem is in the result.
TableCheck CheckFolder(const std::filesystem::path& folder,
                       const std::optional<std::filesystem::path>& languageFolder);

// Every table's content rules and the rules across tables, applied to the rows now in the holders: the
// checker runs them on a folder, the game on what it loaded (from the texts or the binary cache).
void CheckLoadedTables(TableCheck& check);
// The same, as the start-up reports it: nothing when the tables are sound, else the first problem (each one
// is logged in the checker's words), its reason counting the others.
std::optional<LoadError> RefuseUnsoundTables();
// The same when every table's own rules have already run on its rows (`tableProblems`, in load order):
// only the rules across tables are left.
std::optional<LoadError> RefuseUnsoundTables(std::vector<LoadError> tableProblems);
// Seconds the last RefuseUnsoundTables took: what the rules cost a start.
double LastRulesSeconds();

}  // namespace tables
