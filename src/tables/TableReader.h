// The table reader: maps a table's JSON text straight onto rows through RapidJSON's SAX reader, which hands
// over every number as its raw text so that the number kinds follow the file's spelling.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/LoadError.h"
#include "tables/NumberArray.h"
#include "tables/TableColumns.h"

namespace tables {

// RapidJSON's kParseNumbersAsStringsFlag | kParseCommentsFlag: every number reaches the reader as its text.
constexpr unsigned kTableParseFlags = 64u | 32u;
// Table rows nest three levels deep; a value skipped under an unknown key may nest this far and no further,
// so that a crafted file cannot exhaust the stack of the recursive parser.
constexpr int kMaxTableNesting = 64;

// Appends a zero row to the table being read and returns it as a pointer to the family's row type.
struct RowSink {
    void* (*add)(void* rows) = nullptr;
    void* rows = nullptr;
    void (*reserve)(void* rows, size_t count) = nullptr;
    void (*clear)(void* rows) = nullptr;
    void* (*at)(void* rows, size_t index) = nullptr;
};

// Reads a row table through `sink`, or (sink without `add`) a one-object table onto `object`. The text is
// copied into a working buffer that is parsed in place; `text` itself is left as it was. The numbers of
// the number arrays go to `arrays`, which must live as long as the rows.
std::optional<LoadError> ReadTable(std::string_view text, const std::string& asset, const ColumnSet& set,
                                   RowSink sink, void* object, ArrayStore& arrays);

// Reads a row table onto `rows` (cleared first); `Base` is the family's row type. On failure `rows` holds
// the rows read so far.
template <class Base, class Row>
std::optional<LoadError> ReadRows(std::string_view text, const std::string& asset, const ColumnSet& set,
                                  std::vector<Row>& rows, ArrayStore& arrays) {
    rows.clear();
    RowSink sink{[](void* v) -> void* {
                     return static_cast<Base*>(&static_cast<std::vector<Row>*>(v)->emplace_back());
                 },
                 &rows, [](void* v, size_t n) { static_cast<std::vector<Row>*>(v)->reserve(n); },
                 [](void* v) { static_cast<std::vector<Row>*>(v)->clear(); },
                 [](void* v, size_t i) -> void* {
                     return static_cast<Base*>(&(*static_cast<std::vector<Row>*>(v))[i]);
                 }};
    return ReadTable(text, asset, set, sink, nullptr, arrays);
}

// Reads a one-object table onto `object`.
template <class Row>
std::optional<LoadError> ReadObject(std::string_view text, const std::string& asset, const ColumnSet& set,
                                    Row& object, ArrayStore& arrays) {
    return ReadTable(text, asset, set, RowSink{}, &object, arrays);
}

namespace detail {

// Drops a UTF-8 byte-order mark and rewrites single-quoted strings as double-quoted ones (the reader takes
// both); returns `text` itself when there is nothing to rewrite, else `scratch`.
std::string& PrepareText(std::string& text, std::string& scratch);
// The same on a text left untouched: the text without its mark, or the rewritten text in `scratch`.
std::string_view PrepareView(std::string_view text, std::string& scratch);
// The JSON parser refuses numbers past a double's range, which a big-integer column takes exactly: such a
// number (or one with an exponent) is handed through as the string "\u0001<index>" into `numbers`.
constexpr int kBigNumberDigits = 300;
std::string& ProtectBigNumbers(std::string_view text, std::string& scratch,
                               std::vector<std::string>& numbers);
int LineOf(std::string_view text, size_t offset);
std::string ParseErrorText(int rapidjsonErrorCode);
std::string Quoted(const char* s, size_t n);

}  // namespace detail
}  // namespace tables
