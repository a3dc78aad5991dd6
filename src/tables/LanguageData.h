// The sheets of one language: sheet s (1-based) is LanguageArray[s - 1]; a slot may hold no sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct LanguageData {
    std::vector<std::optional<std::vector<std::string>>> LanguageArray;
};
