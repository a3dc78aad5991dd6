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

}  // namespace tables
