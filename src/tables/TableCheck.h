// Content rules of the tables: checks the rows in the holders against the rules that the schema attaches to
// families and columns, and collects every problem with table, row, column and value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tables/LanguageData.h"
#include "tables/LoadError.h"
#include "tables/TableColumns.h"

namespace tables {

class TableCheck {
public:
    // Language tables to check text keys against, by code.
    std::vector<std::pair<std::string, const LanguageData*>> languages;
    std::vector<LoadError> problems;

    // The table that the following reports are about.
    std::string table;

    void Report(int row, std::string_view column, std::string value, std::string reason) {
        problems.push_back(
            LoadError{table, row, std::string(column), std::move(value), std::move(reason), 0});
    }
    void Add(LoadError error) { problems.push_back(std::move(error)); }
    // A text key [sheet, row] with a sheet above 0 must name a row of every language table given.
    void CheckTextKey(int row, std::string_view column, std::span<const int32_t> key);
};

// Applies the family and column rules to `count` rows; `rowAt` gives row i as a pointer to the row type.
void CheckTable(size_t count, const void* (*rowAt)(const void* rows, size_t i), const void* rows,
                const ColumnSet& set, TableCheck& check);

template <class Base, class Row>
void CheckRows(const std::vector<Row>& rows, const ColumnSet& set, TableCheck& check) {
    CheckTable(
        rows.size(),
        [](const void* v, size_t i) -> const void* {
            return static_cast<const Base*>(&(*static_cast<const std::vector<Row>*>(v))[i]);
        },
        &rows, set, check);
}

// The column rules of the one-object table (reported as row -1).
void CheckObject(const void* object, const ColumnSet& set, TableCheck& check);

// Rules that join two tables (stage blocks per classroom, beds per dormitory, ...), run after every table
// of a folder has been read into the holders.
void CheckAcrossTables(TableCheck& check);

}  // namespace tables
