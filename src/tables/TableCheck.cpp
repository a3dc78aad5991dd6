// Text-key checks and the rules that join two tables.
#include "tables/TableCheck.h"

#include <fmt/format.h>
#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "tables/TableFamilies.h"

namespace tables {

// Tests loaded tables against their rules and hands each problem to TableCheck::Report, then
// carries on. CheckTable applies the whole-table rules and passes each row to CheckColumns;
// CheckObject does so for a one-object table, as row -1. VisitValue shows a column of whatever
// type as a run of numbers, which CheckValue holds against its ColumnRules. CheckTable and
// CheckObject leave check.table alone, so the caller names the table first, while
// CheckAcrossTables names it itself and needs the tables it joins loaded. In a text key the sheet
// counts from 1 and the row from 0.
void TableCheck::CheckTextKey(int row, std::string_view column, std::span<const int32_t> key) {
    if (key.size() != 2 || key[0] <= 0) return;  // a sheet of 0 or less means "no text"
    for (const auto& [code, language] : languages) {
        const auto& sheets = language->LanguageArray;
        size_t sheet = static_cast<size_t>(key[0]);
        bool ok = sheet <= sheets.size() && sheets[sheet - 1] && key[1] >= 0 &&
                  static_cast<size_t>(key[1]) < sheets[sheet - 1]->size();
        if (!ok)
            Report(row, column, fmt::format("[{}, {}]", key[0], key[1]),
                   fmt::format("names no row of language {}", code));
    }
}

namespace detail {

std::string NumberText(double v) {
    return fmt::format("{}", v);
}

// A column's value as the rules and the reports read it, in place: whether it is an array, whether it is
// present, its entries, and its numbers `numbers[0..count)` (a scalar is one number; strings have none; big
// integers are read as doubles).
template <class F>
void VisitValue(const void* row, const Column& c, F&& f) {
    // A typed null pointer, because the callbacks take `const auto*` and index it: a bare nullptr
    // would give them no number type to work with.
    constexpr const int32_t* none = nullptr;
    // The callback gets the address of a copy that lives only for the call, so it must not keep
    // the pointer. The entry count is 0 though there is one number: entries belong to arrays.
    auto scalar = [&](auto value) { f(false, true, size_t(0), &value, size_t(1)); };
    auto list = [&](const auto& opt) {
        if (opt)
            f(true, true, opt->size(), opt->data(), opt->size());
        else
            f(true, false, size_t(0), none, size_t(0));
    };
    switch (c.type) {
        case ColumnType::Int:
            scalar(Field<int32_t>(c, row));
            break;
        case ColumnType::Long:
            scalar(Field<int64_t>(c, row));
            break;
        case ColumnType::Float:
            scalar(Field<float>(c, row));
            break;
        case ColumnType::BigInt:
            // A double holds integers exactly only up to 2^53, so 9007199254740993 is compared as
            // 9007199254740992. Reports take their digits from TextOf, which prints the BigInt
            // itself.
            scalar(static_cast<double>(Field<BigInt>(c, row)));
            break;
        case ColumnType::String:
            // With a number count of 0, the loops over numbers in CheckValue have nothing to test
            // for a string.
            f(false, Field<OptString>(c, row).has_value(), size_t(0), none, size_t(0));
            break;
        case ColumnType::TextKey:
        case ColumnType::IntArray:
            list(Field<IntList>(c, row));
            break;
        case ColumnType::FloatArray:
            list(Field<FloatList>(c, row));
            break;
        case ColumnType::BigIntArray: {
            const BigIntList& opt = Field<BigIntList>(c, row);
            // The doubles are made for this call and lie on the stack up to eight entries; longer
            // lists go to the heap.
            boost::container::small_vector<double, 8> numbers;
            if (opt)
                for (const BigInt& e : *opt) numbers.push_back(static_cast<double>(e));
            f(true, opt.has_value(), numbers.size(), numbers.data(), numbers.size());
            break;
        }
        case ColumnType::StringArray: {
            const StringList& opt = Field<StringList>(c, row);
            f(true, opt.has_value(), opt ? opt->size() : size_t(0), none, size_t(0));
            break;
        }
    }
}

// The value as a report shows it.
std::string TextOf(const void* row, const Column& c) {
    switch (c.type) {
        case ColumnType::BigInt:
            return Field<BigInt>(c, row).str();
        case ColumnType::String: {
            const OptString& s = Field<OptString>(c, row);
            // The quotes tell an empty string from a missing one, and the text "null" from null.
            return s ? "\"" + *s + "\"" : "null";
        }
        case ColumnType::BigIntArray: {
            const BigIntList& opt = Field<BigIntList>(c, row);
            if (!opt) return "null";
            std::string text = "[";
            for (size_t i = 0; i < opt->size(); ++i) text += (i ? ", " : "") + (*opt)[i].str();
            return text + "]";
        }
        case ColumnType::StringArray: {
            const StringList& opt = Field<StringList>(c, row);
            return opt ? fmt::format("[{} strings]", opt->size()) : "null";
        }
        default: {
            std::string text;
            // The remaining types, plain numbers, text keys and arrays of int or float, share this
            // path: a scalar prints bare, an array in brackets, a missing array as null.
            VisitValue(row, c, [&](bool isArray, bool present, size_t, const auto* numbers, size_t count) {
                if (!isArray) {
                    text = NumberText(count ? double(numbers[0]) : 0);
                } else if (!present) {
                    text = "null";
                } else {
                    text = "[";
                    for (size_t i = 0; i < count; ++i)
                        text += (i ? ", " : "") + NumberText(double(numbers[i]));
                    text += "]";
                }
            });
            return text;
        }
    }
}

// Decides whether a column is looked at at all: CheckedColumns drops the ones that return false
// here. A new field in ColumnRules must be added to this list, or a column that carries only that
// rule is passed over. minLenFromMinus and lenFromPlus are absent because they only adjust another
// rule.
bool HasRules(const ColumnRules& r) {
    return r.len >= 0 || r.minLen >= 0 || r.maxLen >= 0 || r.minLenFromColumn >= 0 || r.lenFromColumn >= 0 ||
           r.sameLenColumn >= 0 || r.ascending || r.pairsAscending || r.positive || r.nonNegative ||
           r.slotMod1000 || r.consecutive || r.first.has_value();
}

// A scalar number column's value (0 for any other column), read in place.
double NumberOf(const void* row, const Column& c) {
    switch (c.type) {
        case ColumnType::Int:
            return double(Field<int32_t>(c, row));
        case ColumnType::Long:
            return double(Field<int64_t>(c, row));
        case ColumnType::Float:
            return double(Field<float>(c, row));
        case ColumnType::BigInt:
            return static_cast<double>(Field<BigInt>(c, row));
        default:
            return 0;
    }
}

// Whether an array column holds a value, and how many entries.
struct ArrayLength {
    bool present = false;
    size_t length = 0;
};

// Lets a rule on one array column ask for the length of another column in the same row without
// building a view of its numbers.
ArrayLength LengthOf(const void* row, const Column& c) {
    auto of = [](const auto& opt) { return opt ? ArrayLength{true, opt->size()} : ArrayLength{}; };
    switch (c.type) {
        case ColumnType::TextKey:
        case ColumnType::IntArray:
            return of(Field<IntList>(c, row));
        case ColumnType::FloatArray:
            return of(Field<FloatList>(c, row));
        case ColumnType::BigIntArray:
            return of(Field<BigIntList>(c, row));
        case ColumnType::StringArray:
            return of(Field<StringList>(c, row));
        default:
            return {true, 0};  // a scalar: present, no entries
    }
}

// The column rules on one value, its numbers read in place: `numbers[0..count)` of type T (a scalar is one
// number; a string array has none). `present` and `length` describe an array.
template <class T>
void CheckValue(const void* row, int rowIndex, const ColumnSet& set, const Column& c, bool isArray,
                bool present, size_t length, const T* numbers, size_t count, TableCheck& check) {
    // Each rule reports at most once for a value, as its loop stops at the first bad entry, but a
    // value that breaks several rules gets a report for each.
    const ColumnRules& r = c.rules;
    auto report = [&](std::string reason) {
        check.Report(rowIndex, c.name, TextOf(row, c), std::move(reason));
    };
    auto at = [&](size_t i) { return static_cast<double>(numbers[i]); };
    if (isArray) {
        // Only rules that demand a length make a null array a problem. With maxLen or ascending
        // alone, null is accepted, and the return below skips the remaining rules for it.
        bool required = r.len >= 0 || r.minLen >= 0 || r.minLenFromColumn >= 0 || r.lenFromColumn >= 0;
        if (!present) {
            if (required) report("the array is missing; readers index it");
            return;
        }
        size_t n = length;
        if (r.len >= 0 && n != size_t(r.len))
            report(fmt::format("needs exactly {} entries, has {}", r.len, n));
        if (r.minLen >= 0 && n < size_t(r.minLen))
            report(fmt::format("needs at least {} entries, has {}", r.minLen, n));
        if (r.maxLen >= 0 && n > size_t(r.maxLen))
            report(fmt::format("takes at most {} entries, has {}", r.maxLen, n));
        if (r.minLenFromColumn >= 0) {
            const Column& o = set.columns[r.minLenFromColumn];
            // The bound comes from a number in the same row: with 5 in the other column and
            // minLenFromMinus 1, at least 4 entries are needed. The comparison is made in doubles,
            // so 0 - 1 gives -1, which any length meets, where an unsigned subtraction would wrap
            // to a huge number.
            double other = NumberOf(row, o);
            if (double(n) < other - r.minLenFromMinus)
                report(fmt::format("needs at least {} entries for {} {}, has {}",
                                   NumberText(other - r.minLenFromMinus), o.name, NumberText(other), n));
        }
        if (r.lenFromColumn >= 0) {
            const Column& o = set.columns[r.lenFromColumn];
            // With 3 entries in the other array and lenFromPlus 1, exactly 4 are needed. If the
            // other array is missing there is nothing to measure against and the rule is skipped;
            // sameLenColumn below treats that case as a problem instead.
            ArrayLength ov = LengthOf(row, o);
            if (ov.present && n != ov.length + size_t(r.lenFromPlus))
                report(fmt::format("needs {} entries (the entries of {} plus {}), has {}",
                                   ov.length + r.lenFromPlus, o.name, r.lenFromPlus, n));
        }
        if (r.sameLenColumn >= 0) {
            const Column& o = set.columns[r.sameLenColumn];
            ArrayLength ov = LengthOf(row, o);
            if (!ov.present || ov.length != n)
                report(fmt::format("needs as many entries as {} ({}), has {}", o.name,
                                   ov.present ? std::to_string(ov.length) : "missing", n));
        }
        // Equal neighbours pass: [1, 2, 2] is accepted, and [1, 3, 2] is reported at entry 2.
        if (r.ascending)
            for (size_t i = 1; i < count; ++i)
                if (at(i) < at(i - 1)) {
                    report(fmt::format("entries must ascend; entry {} is below entry {}", i, i - 1));
                    break;
                }
        // Entries 0, 2, 4 and so on are the thresholds, and the partners between them are not
        // compared. [10, 5, 20, 1] passes, [10, 5, 8, 1] is reported at entry 2. An odd length is
        // reported and the thresholds are still tested.
        if (r.pairsAscending) {
            if (n % 2 != 0) report("a list of pairs needs an even number of entries");
            for (size_t i = 2; i < count; i += 2)
                if (at(i) < at(i - 2)) {
                    report(
                        fmt::format("the pair thresholds must ascend; entry {} is below entry {}", i, i - 2));
                    break;
                }
        }
        // The remainder must be the entry's place counted from 1: [1001, 2002] passes, while
        // [1001, 1003] is reported at entry 1, which needs remainder 2. An entry of 0 never fits,
        // as slots start at 1.
        if (r.slotMod1000)
            for (size_t i = 0; i < count; ++i)
                if (std::fmod(at(i), 1000.0) != double(i + 1)) {
                    report(fmt::format("entry {} ({}) must be {} modulo 1000: its slot", i, NumberText(at(i)),
                                       i + 1));
                    break;
                }
    }
    // Entries of 0 or less are gaps and do not break the count: [5, 0, 6] passes, and [5, 0, 7] is
    // reported because 7 does not follow 5. A scalar has a single number, so it cannot break this
    // rule.
    if (r.consecutive) {
        std::optional<double> previous;
        for (size_t i = 0; i < count; ++i) {
            if (at(i) <= 0) continue;
            if (previous && at(i) != *previous + 1) {
                report(fmt::format("entry {} ({}) must follow {}: the ids count up by one", i,
                                   NumberText(at(i)), NumberText(*previous)));
                break;
            }
            previous = at(i);
        }
    }
    // The count is tested before entry 0 is read, so an empty array is reported rather than
    // indexed. Scalars are exempt.
    if (r.first && isArray && present && (count == 0 || at(0) != double(*r.first)))
        report(fmt::format("entry 0 must be {}", *r.first));
    // Written as not above 0 rather than as 0 or below, so that a NaN is caught as well.
    if (r.positive)
        for (size_t i = 0; i < count; ++i)
            if (!(at(i) > 0)) {
                report("must be above 0: readers divide by it or step by it");
                break;
            }
    if (r.nonNegative)
        for (size_t i = 0; i < count; ++i)
            if (at(i) < 0) {
                report("must not be below 0: a negative price, cost or reward pays the wrong way");
                break;
            }
}

// Column rules of one row (row -1 for the one-object table).
// The columns a row check reads: text keys and the columns that carry a rule. Most carry none.
std::vector<int> CheckedColumns(const ColumnSet& set) {
    // Built once a table and reused for every row, so that columns without a rule cost nothing in
    // the row loop.
    std::vector<int> out;
    for (int k = 0; k < set.count; ++k)
        if (set.columns[k].type == ColumnType::TextKey || HasRules(set.columns[k].rules)) out.push_back(k);
    return out;
}

// Text keys take two steps: first their own shape and target, then, if the column also carries
// rules, the general path that other columns use. In `columns` are the indexes from CheckedColumns
// for this same set.
void CheckColumns(const void* row, int rowIndex, const ColumnSet& set, const std::vector<int>& columns,
                  TableCheck& check) {
    for (int k : columns) {
        const Column& c = set.columns[k];
        if (c.type == ColumnType::TextKey) {
            // A null key is accepted here as a row without text. Only a length rule on the column
            // can make its absence a problem.
            if (const IntList& key = Field<IntList>(c, row)) {
                // The shape is checked even when no language is loaded. Looking the key up needs
                // the language tables, so with none in check.languages that step is left out.
                if (key->size() != 2)
                    check.Report(rowIndex, c.name, TextOf(row, c),
                                 "a text key holds exactly two numbers [sheet, row]");
                else if (!check.languages.empty())
                    check.CheckTextKey(rowIndex, c.name, std::span<const int32_t>(key.data(), key.size()));
            }
            if (!HasRules(c.rules)) continue;
        }
        // The callback is generic because the numbers arrive as int32, int64, float or double;
        // CheckValue is instantiated for each and reads them where they lie.
        VisitValue(row, c, [&](bool isArray, bool present, size_t length, const auto* numbers, size_t count) {
            CheckValue(row, rowIndex, set, c, isArray, present, length, numbers, count, check);
        });
    }
}

}  // namespace detail

// Rows come as an untyped pointer with a function that finds row i, so one compiled body serves
// every row type. Rule columns are indexes into set.columns, with -1 for a rule that is off.
// Problems of the table as a whole are reported as row -1 with no column.
void CheckTable(size_t count, const void* (*rowAt)(const void* rows, size_t i), const void* rows,
                const ColumnSet& set, TableCheck& check) {
    const FamilyRules& f = set.rules;
    int n = static_cast<int>(count);
    if (f.minRows >= 0 && n < f.minRows)
        check.Report(-1, "", std::to_string(n), fmt::format("needs at least {} rows", f.minRows));
    if (f.maxRows >= 0 && n > f.maxRows)
        check.Report(-1, "", std::to_string(n), fmt::format("takes at most {} rows", f.maxRows));
    auto number = [&](int i, int col) { return detail::NumberOf(rowAt(rows, i), set.columns[col]); };
    auto text = [](double v) { return detail::NumberText(v); };
    if (f.denseColumn >= 0)
        for (int i = 0; i < n; ++i) {
            // With keyStart 1, row 0 must hold 1 and row 4 must hold 5. One missing row shifts all
            // later ones, so each of those is reported.
            double want = f.keyStart + i;
            if (number(i, f.denseColumn) != want)
                check.Report(i, set.columns[f.denseColumn].name, text(number(i, f.denseColumn)),
                             fmt::format("rows are read by position: row {} must hold {}", i, text(want)));
        }
    // An empty table passes: there is no first row to read, and minRows is the rule that demands
    // rows.
    if (f.firstKey && n > 0 && set.keyColumn >= 0 && number(0, set.keyColumn) != *f.firstKey)
        check.Report(0, set.columns[set.keyColumn].name, text(number(0, set.keyColumn)),
                     fmt::format("the first row must hold {}", *f.firstKey));
    if (f.blockSize > 0) {
        // A table that ends inside a block is reported once here, and its rows are still checked
        // one by one below.
        if (n % f.blockSize != 0)
            check.Report(-1, "", std::to_string(n), fmt::format("rows come in blocks of {}", f.blockSize));
        for (int i = 0; i < n; ++i) {
            // Whole-number division, with both parts counted from 1: for blockSize 10, row 23
            // belongs to group 23 / 10 + 1 = 3 and is stage 23 % 10 + 1 = 4. blockGroupColumn and
            // blockStageColumn are used without a test for -1, so a set with a blockSize has to
            // name both.
            double group = i / f.blockSize + 1, stage = i % f.blockSize + 1;
            if (number(i, f.blockGroupColumn) != group)
                check.Report(i, set.columns[f.blockGroupColumn].name, text(number(i, f.blockGroupColumn)),
                             fmt::format("row {} belongs to block {}", i, text(group)));
            if (number(i, f.blockStageColumn) != stage)
                check.Report(i, set.columns[f.blockStageColumn].name, text(number(i, f.blockStageColumn)),
                             fmt::format("row {} is stage {} of its block", i, text(stage)));
        }
    }
    if (f.ascendingColumn >= 0)
        for (int i = 1; i < n; ++i)
            if (number(i, f.ascendingColumn) < number(i - 1, f.ascendingColumn))
                check.Report(i, set.columns[f.ascendingColumn].name, text(number(i, f.ascendingColumn)),
                             "rows must ascend in this column");
    // Ids mostly count up: ascending ones are unique without a search.
    bool ascendingIds = true;
    // The comparison is strict, so two equal neighbours end the shortcut and send the table to the
    // search below.
    if (f.uniqueColumn >= 0)
        for (int i = 1; i < n && ascendingIds; ++i)
            ascendingIds = number(i - 1, f.uniqueColumn) < number(i, f.uniqueColumn);
    if (f.uniqueColumn >= 0 && !ascendingIds) {
        // emplace keeps the first row that held an id, and later ones are reported against it: for
        // ids 4, 7, 4, 4, rows 2 and 3 both name row 0.
        std::map<double, int> seen;
        for (int i = 0; i < n; ++i) {
            auto [at, fresh] = seen.emplace(number(i, f.uniqueColumn), i);
            if (!fresh)
                check.Report(i, set.columns[f.uniqueColumn].name, text(at->first),
                             fmt::format("the id is already row {}'s: ids are unique", at->second));
        }
    }
    const std::vector<int> columns = detail::CheckedColumns(set);
    for (int i = 0; i < n; ++i) detail::CheckColumns(rowAt(rows, i), i, set, columns, check);
}

// The family rules in set.rules speak of rows and are not read for a single object; only its
// column rules and text keys are checked.
void CheckObject(const void* object, const ColumnSet& set, TableCheck& check) {
    detail::CheckColumns(object, -1, set, detail::CheckedColumns(set), check);
}

namespace {

// Beds (and canteen seat units) are bought one after another: the price list needs MaxSeatCount - 1 entries.
template <class Base, class Seat>
void CheckSeats(TableCheck& check, std::string_view seatTable, const RowArray<Base>& rooms,
                const RowArray<Seat>& seats) {
    // Rooms and seats are matched by position, and the loop ends with the shorter list. Problems
    // are filed under the seat table, where the prices stand.
    check.table = std::string(seatTable);
    for (size_t i = 0; i < rooms.size() && i < seats.size(); ++i) {
        const auto& cost = seats[i].UnlockSeatCost;
        // A missing price list counts as 0 prices, which is enough for a room with a MaxSeatCount
        // of 1.
        size_t have = cost ? cost->size() : 0;
        // For MaxSeatCount 4 and 2 prices, 2 + 1 < 4 is reported, as 3 are needed. Adding 1 on the
        // left avoids a subtraction, and the test for above 0 comes first because a negative count
        // cast to size_t would turn huge.
        if (rooms[i].MaxSeatCount > 0 && have + 1 < static_cast<size_t>(rooms[i].MaxSeatCount))
            check.Report(static_cast<int>(i), "UnlockSeatCost", fmt::format("{} entries", have),
                         fmt::format("MaxSeatCount {} needs {} prices", rooms[i].MaxSeatCount,
                                     rooms[i].MaxSeatCount - 1));
    }
}

// A time that falls by a step a level must stay above 0 up to the last level: the countdowns run on it.
void CheckTimeToLastLevel(TableCheck& check, int row, std::string_view stepColumn, double base, double step,
                          int maxLevel, std::string_view levelColumn) {
    // Level 1 runs at the base time, so the step applies maxLevel - 1 times: base 30, step 2 and
    // 10 levels end at 30 - 18 = 12, while base 18 ends at 0 and is reported.
    const double last = base - step * double(maxLevel - 1);
    if (!(last > 0))
        check.Report(row, stepColumn, detail::NumberText(step),
                     fmt::format("the time falls to {} by level {} ({} {}): it must stay above 0",
                                 detail::NumberText(last), maxLevel, levelColumn, maxLevel));
}

// Base only has to offer the six members read here, which lets the shop and special shop tables
// share the check. The service time and the cut-off time fall with different levels, so each is
// followed to its own last level.
template <class Base>
void CheckShopTimes(TableCheck& check, std::string table, const RowArray<Base>& rows) {
    check.table = std::move(table);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        CheckTimeToLastLevel(check, int(i), "ServiceAddTime", r.ServiceBaseTime, r.ServiceAddTime,
                             r.MaxServiceLevel, "MaxServiceLevel");
        CheckTimeToLastLevel(check, int(i), "CutOffTimeUp", r.CutOffBaseTime, r.CutOffTimeUp, r.MaxClerkLv,
                             "MaxClerkLv");
    }
}

// Offset ranges [least, most] of a band's lower and upper bound: the upper one must always come out above
// the lower one (itself at least 0), or the band has no width.
void CheckBand(TableCheck& check, int row, std::string_view upperColumn, const IntList& lower,
               const IntList& upper) {
    // Missing or misshapen ranges are reported and end the check, since the lines below index both
    // entries of each.
    if (!lower || !upper || lower->size() != 2 || upper->size() != 2) {
        check.Report(row, upperColumn, "", "the band's bounds are two [least, most] offset ranges");
        return;
    }
    // The worst draw decides: the least upper offset against the greatest lower one. With lower
    // [-5, 10], upper [11, 20] passes and [10, 20] is reported, as both bounds could come out at
    // 10. With lower [-20, -5], an upper range starting at 0 is reported, because the lower bound
    // counts as 0 at least.
    if ((*upper)[0] <= std::max(0, (*lower)[1]) || (*upper)[0] > (*upper)[1] || (*lower)[0] > (*lower)[1])
        check.Report(row, upperColumn, fmt::format("[{}, {}]", (*upper)[0], (*upper)[1]),
                     fmt::format("must lie above 0 and above the lower range [{}, {}]: the reward divides by "
                                 "the band's width",
                                 (*lower)[0], (*lower)[1]));
}

}  // namespace

// Reads the global table holders rather than arguments, so it belongs after the load. Each block
// sets check.table before it reports, or its problems would be filed under the table before it.
// The loop bounds are the chapters a rule covers: a table for a further chapter is checked only
// once its loop is widened.
void CheckAcrossTables(TableCheck& check) {
    // Offline pay divides by these through a fixed point of three decimals: below 0.001 the divisor is 0.
    auto divisors = [&](std::string table, int row, std::string_view column, const FloatList& list) {
        check.table = std::move(table);
        if (list)
            for (float v : *list)
                if (v < 0.001f) {
                    check.Report(
                        row, column, detail::NumberText(v),
                        "a divisor below 0.001 reads as 0 in the three decimals the pay is worked in");
                    break;
                }
    };
    const auto tiers = ShopMallAdmin_DataBase::GetArray();
    for (size_t i = 0; i < tiers.size(); ++i)
        divisors("ShopMallAdmin_Data", int(i), "IncomePro", tiers[i].IncomePro);
    divisors("AppConst_Data", -1, "retainOfflinepRatio240", AppConst_Data::DataArray.retainOfflinepRatio240);
    for (int chapter = 2; chapter <= 4; ++chapter)
        CheckShopTimes(check, fmt::format("ShopServiceData_{}_Data", chapter),
                       ShopServiceData_DataBase::GetArray(0, chapter));
    for (int chapter = 2; chapter <= 3; ++chapter)
        CheckShopTimes(check, fmt::format("SpecShopServiceData_{}_Data", chapter),
                       SpecShopServiceData_DataBase::GetArray(0, chapter));
    for (int chapter = 1; chapter <= 4; ++chapter) {
        // The event draws its band's bounds from these offset ranges and divides by the band's width.
        check.table = fmt::format("EventType2_{}_Data", chapter);
        const auto fights = EventType2_DataBase::GetArray(0, chapter);
        for (size_t i = 0; i < fights.size(); ++i)
            CheckBand(check, int(i), "NeedCombatUpper", fights[i].NeedCombatLowe, fights[i].NeedCombatUpper);
        check.table = fmt::format("EventType3_{}_Data", chapter);
        const auto visits = EventType3_DataBase::GetArray(0, chapter);
        for (size_t i = 0; i < visits.size(); ++i)
            CheckBand(check, int(i), "NeedStarUpper", visits[i].NeedStarLowe, visits[i].NeedStarUpper);
    }
    for (int chapter = 1; chapter <= 4; ++chapter) {
        check.table = fmt::format("AdcancerUpMsg_{}_Data", chapter);
        // The share adds up over the levels and must stay below the whole: a ReduceTime of 0.05
        // with MaxTimeLv 19 takes off 0.95 and passes, with 20 it reaches 1 and is reported.
        const auto rows = AdcancerUpMsg_DataBase::GetArray(0, chapter);
        // The exam and promotion times are shortened by ReduceTime (a share) a time level.
        for (size_t i = 0; i < rows.size(); ++i)
            if (!(double(rows[i].ReduceTime) * rows[i].MaxTimeLv < 1))
                check.Report(int(i), "ReduceTime", detail::NumberText(rows[i].ReduceTime),
                             fmt::format("times shortened by this share a level reach 0 by MaxTimeLv {}",
                                         rows[i].MaxTimeLv));
    }
    for (int chapter = 1; chapter <= 4; ++chapter) {
        // Only the row counts are compared here: 6 classrooms need 60 stage rows. More rows than
        // that are reported just like fewer.
        int classrooms = ClassRoomBasic_DataBase::GetArrayLenth(chapter);
        int stages = ClassRoomStage_DataBase::GetArrayLenth(chapter);
        if (stages != classrooms * 10) {
            check.table = fmt::format("ClassRoomStage_{}_Data", chapter);
            check.Report(-1, "", std::to_string(stages),
                         fmt::format("ten stage rows per classroom: {} classrooms need {} rows", classrooms,
                                     classrooms * 10));
        }
    }
    for (int chapter = 1; chapter <= 3; ++chapter) {
        CheckSeats(check, fmt::format("LiveRoomSeat_{}_Data", chapter),
                   LiveRoomBase_DataBase::GetArray(0, chapter), LiveRoomSeat_DataBase::GetArray(0, chapter));
        CheckSeats(check, fmt::format("CanTingSeat_{}_Data", chapter),
                   CanTingBase_DataBase::GetArray(0, chapter), CanTingSeat_DataBase::GetArray(0, chapter));
        // Compares counts only. That the rows also stand in the same order as the dormitories is
        // not something this test can see.
        if (LiveRoomServerTime_DataBase::GetArrayLenth(chapter) !=
            LiveRoomBase_DataBase::GetArrayLenth(chapter)) {
            check.table = fmt::format("LiveRoomServerTime_{}_Data", chapter);
            check.Report(-1, "", std::to_string(LiveRoomServerTime_DataBase::GetArrayLenth(chapter)),
                         "one row per dormitory, in the order of LiveRoomBase");
        }
    }
    // One row that meets both conditions is enough: a Levl 4 row of weight 0 beside a Levl 2 row
    // of weight 10 does not count. An empty table is let through.
    bool drawable = false;
    for (const auto& row : DailyDivination_DataBase::GetArray())
        if (row.Levl >= 3 && row.weight > 0) drawable = true;
    if (!drawable && DailyDivination_DataBase::GetArrayLenth() > 0) {
        check.table = "DailyDivination_Data";
        check.Report(-1, "Levl", "", "needs a row of Levl 3 or more with a positive weight");
    }
}

}  // namespace tables
