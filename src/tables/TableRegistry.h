// The list of all table assets, built from the schema, and their load order.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/LoadError.h"

namespace tables {

class TableCheck;
class CacheWriter;
class CacheReader;
struct ColumnSet;

// A table read aside, its holder untouched until Commit (which the loading thread calls in load order).
struct ReadTableRows {
    virtual ~ReadTableRows() = default;
    virtual void Commit() = 0;
    // The family's rules on these rows, as `TableAsset::check` applies them once they are committed.
    virtual void Check(TableCheck& check) const = 0;
};

struct TableAsset {
    std::string_view asset;   // "ClassRoomSeat_1_Data"
    std::string_view family;  // "ClassRoomSeat"
    int chapter;              // 1 to 4; 0 for a family with one table
    // Reads `text` and, when it is sound, puts its rows into the table's holder and records the length.
    std::optional<LoadError> (*load)(std::string_view text);
    // Empties the holder (no rows, length 0).
    void (*clear)();
    // Applies the family's content rules to the rows now in the holder.
    void (*check)(TableCheck& check);
    // Writes the holder's rows to the binary cache; reads them back into the holder (false when the bytes
    // are malformed, the holder then partly filled).
    void (*encode)(CacheWriter& out) = nullptr;
    bool (*decode)(CacheReader& in) = nullptr;
    const ColumnSet* columns = nullptr;
    // Reads `text` as `load` does but keeps the rows aside (nothing when it fails, and why in `error`);
    // touches no holder, so tables may be read on several threads at once.
    std::unique_ptr<ReadTableRows> (*read)(std::string_view text, std::optional<LoadError>& error) = nullptr;
};

// Every table, in schema order (generated).
std::span<const TableAsset> AllTables();
// Every table in ascending ordinal order of the upper-cased asset names: the order the loader reads them.
const std::vector<const TableAsset*>& LoadOrder();
const TableAsset* FindTable(std::string_view asset);
// The bundle that holds a table asset: its name in lower case.
std::string BundleName(std::string_view asset);
std::string UpperCase(std::string_view text);
// Empties every holder, as before the first load.
void ClearAllTables();

}  // namespace tables
