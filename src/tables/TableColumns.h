// Column descriptions of the table row types: name, type, member and content rules, as the build generates
// them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/BigInt.h"
#include "tables/NumberArray.h"

namespace tables {

enum class ColumnType {
    Int,
    Long,
    Float,
    BigInt,
    String,
    TextKey,
    IntArray,
    FloatArray,
    BigIntArray,
    StringArray
};

std::string_view ColumnTypeName(ColumnType type);
inline bool IsArrayType(ColumnType t) {
    return t >= ColumnType::TextKey;
}

// Content rules of one column; -1 (or false) when the rule is not set. Column references are indexes.
struct ColumnRules {
    int len = -1;
    int minLen = -1;
    int maxLen = -1;
    int minLenFromColumn = -1;  // length >= value of that int column - minLenFromMinus
    int minLenFromMinus = 0;
    int lenFromColumn = -1;  // length == length of that array column + lenFromPlus
    int lenFromPlus = 0;
    int sameLenColumn = -1;
    bool ascending = false;
    bool pairsAscending = false;
    bool positive = false;
    bool nonNegative = false;  // prices, costs and rewards: a negative one would pay the player
    bool slotMod1000 = false;
    bool consecutive = false;      // the elements above 0 count up by one
    std::optional<int64_t> first;  // element 0 must be this
};

// Content rules of a whole table.
struct FamilyRules {
    int denseColumn = -1;  // row i holds keyStart + i in this column
    int keyStart = 1;
    std::optional<int> firstKey;
    int minRows = -1;
    int maxRows = -1;
    int blockGroupColumn = -1;  // row i: group = i / blockSize + 1, stage = i % blockSize + 1
    int blockStageColumn = -1;
    int blockSize = 0;
    int ascendingColumn = -1;
    int uniqueColumn = -1;  // no two rows share a value here: the id lookup would find only the first
};

// One column: its JSON key, its type, and where its member sits in a row (the row is passed as a pointer to
// the family's row type; the row types are standard-layout, so the member lies at a fixed offset). The
// member's C++ type follows from the column type (see TableFamilies.h).
struct Column {
    std::string_view name;
    ColumnType type;
    std::size_t offset;
    ColumnRules rules{};
};

template <class T>
T& Field(const Column& c, void* row) {
    return *reinterpret_cast<T*>(static_cast<char*>(row) + c.offset);
}
template <class T>
const T& Field(const Column& c, const void* row) {
    return *reinterpret_cast<const T*>(static_cast<const char*>(row) + c.offset);
}

using IntList = NumberArray<int32_t>;
using FloatList = NumberArray<float>;
using BigIntList = std::optional<std::vector<BigInt>>;
using StringList = std::optional<std::vector<std::string>>;
using OptString = std::optional<std::string>;

// The columns of one family in declaration order, with the family's key column (-1: none).
struct ColumnSet {
    const Column* columns;
    int count;
    int keyColumn;
    FamilyRules rules;
};

}  // namespace tables
