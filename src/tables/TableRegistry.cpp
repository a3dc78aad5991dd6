// Load order and helpers over the generated list of tables.
#include "tables/TableRegistry.h"

#include <algorithm>

namespace tables {

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string BundleName(std::string_view asset) {
    std::string out(asset);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

const std::vector<const TableAsset*>& LoadOrder() {
    static const std::vector<const TableAsset*> order = [] {
        std::vector<std::pair<std::string, const TableAsset*>> keyed;
        for (const TableAsset& t : AllTables()) keyed.emplace_back(UpperCase(t.asset), &t);
        // Byte order of the upper-cased names ("D" before "_"); the names are ASCII, so bytes are code
        // points.
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<const TableAsset*> out;
        for (auto& k : keyed) out.push_back(k.second);
        return out;
    }();
    return order;
}

const TableAsset* FindTable(std::string_view asset) {
    for (const TableAsset& t : AllTables())
        if (t.asset == asset) return &t;
    return nullptr;
}

void ClearAllTables() {
    for (const TableAsset& t : AllTables()) t.clear();
}

}  // namespace tables
