// Text-key checks and the rules that join two tables.
#include "tables/TableCheck.h"

#include <fmt/format.h>

#include <cmath>

#include "tables/TableFamilies.h"

namespace tables {

void TableCheck::CheckTextKey(int row, std::string_view column, const std::vector<int32_t>& key) {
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

std::string ListText(const std::vector<double>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += NumberText(values[i]);
    }
    return out + "]";
}

// A column's value seen generically: scalars as one number, arrays as a list of numbers.
struct ColumnValue {
    bool present = true;
    bool isArray = false;
    size_t length = 0;            // entries of an array
    std::vector<double> numbers;  // number columns and number arrays
    std::string text;             // the value as written, for reports
};

ColumnValue ValueOf(const void* row, const Column& c) {
    ColumnValue v;
    v.isArray = IsArrayType(c.type);
    auto list = [&](const auto& opt) {
        if (!opt) {
            v.present = false;
            v.text = "null";
            return;
        }
        for (const auto& e : *opt) v.numbers.push_back(static_cast<double>(e));
        v.length = opt->size();
        v.text = ListText(v.numbers);
    };
    switch (c.type) {
        case ColumnType::Int:
            v.numbers = {double(Field<int32_t>(c, row))};
            break;
        case ColumnType::Long:
            v.numbers = {double(Field<int64_t>(c, row))};
            break;
        case ColumnType::Float:
            v.numbers = {double(Field<float>(c, row))};
            break;
        case ColumnType::BigInt: {
            const BigInt& b = Field<BigInt>(c, row);
            v.numbers = {static_cast<double>(b)};
            v.text = b.str();
            return v;
        }
        case ColumnType::String: {
            const OptString& s = Field<OptString>(c, row);
            v.present = s.has_value();
            v.text = s ? "\"" + *s + "\"" : "null";
            return v;
        }
        case ColumnType::TextKey:
        case ColumnType::IntArray:
            list(Field<IntList>(c, row));
            return v;
        case ColumnType::FloatArray:
            list(Field<FloatList>(c, row));
            return v;
        case ColumnType::BigIntArray: {
            const BigIntList& opt = Field<BigIntList>(c, row);
            list(opt);
            if (opt) {
                v.text = "[";
                for (size_t i = 0; i < opt->size(); ++i) v.text += (i ? ", " : "") + (*opt)[i].str();
                v.text += "]";
            }
            return v;
        }
        case ColumnType::StringArray: {
            const StringList& opt = Field<StringList>(c, row);
            v.present = opt.has_value();
            v.length = opt ? opt->size() : 0;
            v.text = opt ? fmt::format("[{} strings]", opt->size()) : "null";
            return v;
        }
    }
    v.text = NumberText(v.numbers.empty() ? 0 : v.numbers[0]);
    return v;
}

double NumberOf(const void* row, const Column& c) {
    ColumnValue v = ValueOf(row, c);
    return v.numbers.empty() ? 0 : v.numbers[0];
}

// Column rules of one row (row -1 for the one-object table).
void CheckColumns(const void* row, int rowIndex, const ColumnSet& set, TableCheck& check) {
    for (int k = 0; k < set.count; ++k) {
        const Column& c = set.columns[k];
        const ColumnRules& r = c.rules;
        ColumnValue v = ValueOf(row, c);
        auto report = [&](std::string reason) { check.Report(rowIndex, c.name, v.text, std::move(reason)); };
        if (c.type == ColumnType::TextKey && v.present) {
            if (v.length != 2)
                report("a text key holds exactly two numbers [sheet, row]");
            else
                check.CheckTextKey(rowIndex, c.name, *Field<IntList>(c, row));
        }
        if (v.isArray) {
            bool required = r.len >= 0 || r.minLen >= 0 || r.minLenFromColumn >= 0 || r.lenFromColumn >= 0;
            if (!v.present) {
                if (required) report("the array is missing; readers index it");
                continue;
            }
            size_t n = v.length;
            if (r.len >= 0 && n != size_t(r.len))
                report(fmt::format("needs exactly {} entries, has {}", r.len, n));
            if (r.minLen >= 0 && n < size_t(r.minLen))
                report(fmt::format("needs at least {} entries, has {}", r.minLen, n));
            if (r.maxLen >= 0 && n > size_t(r.maxLen))
                report(fmt::format("takes at most {} entries, has {}", r.maxLen, n));
            if (r.minLenFromColumn >= 0) {
                const Column& o = set.columns[r.minLenFromColumn];
                double other = NumberOf(row, o);
                if (double(n) < other - r.minLenFromMinus)
                    report(fmt::format("needs at least {} entries for {} {}, has {}",
                                       NumberText(other - r.minLenFromMinus), o.name, NumberText(other), n));
            }
            if (r.lenFromColumn >= 0) {
                const Column& o = set.columns[r.lenFromColumn];
                ColumnValue ov = ValueOf(row, o);
                if (ov.present && n != ov.length + size_t(r.lenFromPlus))
                    report(fmt::format("needs {} entries (the entries of {} plus {}), has {}",
                                       ov.length + r.lenFromPlus, o.name, r.lenFromPlus, n));
            }
            if (r.sameLenColumn >= 0) {
                const Column& o = set.columns[r.sameLenColumn];
                ColumnValue ov = ValueOf(row, o);
                if (!ov.present || ov.length != n)
                    report(fmt::format("needs as many entries as {} ({}), has {}", o.name,
                                       ov.present ? std::to_string(ov.length) : "missing", n));
            }
            if (r.ascending)
                for (size_t i = 1; i < v.numbers.size(); ++i)
                    if (v.numbers[i] < v.numbers[i - 1]) {
                        report(fmt::format("entries must ascend; entry {} is below entry {}", i, i - 1));
                        break;
                    }
            if (r.pairsAscending) {
                if (n % 2 != 0) report("a list of pairs needs an even number of entries");
                for (size_t i = 2; i < v.numbers.size(); i += 2)
                    if (v.numbers[i] < v.numbers[i - 2]) {
                        report(fmt::format("the pair thresholds must ascend; entry {} is below entry {}", i,
                                           i - 2));
                        break;
                    }
            }
            if (r.slotMod1000)
                for (size_t i = 0; i < v.numbers.size(); ++i)
                    if (std::fmod(v.numbers[i], 1000.0) != double(i + 1)) {
                        report(fmt::format("entry {} ({}) must be {} modulo 1000: its slot", i,
                                           NumberText(v.numbers[i]), i + 1));
                        break;
                    }
        }
        if (r.consecutive) {
            std::optional<double> previous;
            for (size_t i = 0; i < v.numbers.size(); ++i) {
                if (v.numbers[i] <= 0) continue;
                if (previous && v.numbers[i] != *previous + 1) {
                    report(fmt::format("entry {} ({}) must follow {}: the ids count up by one", i,
                                       NumberText(v.numbers[i]), NumberText(*previous)));
                    break;
                }
                previous = v.numbers[i];
            }
        }
        if (r.first && v.isArray && v.present && (v.numbers.empty() || v.numbers[0] != double(*r.first)))
            report(fmt::format("entry 0 must be {}", *r.first));
        if (r.positive)
            for (double x : v.numbers)
                if (!(x > 0)) {
                    report("must be above 0: readers divide by it or step by it");
                    break;
                }
    }
}

}  // namespace detail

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
            double want = f.keyStart + i;
            if (number(i, f.denseColumn) != want)
                check.Report(i, set.columns[f.denseColumn].name, text(number(i, f.denseColumn)),
                             fmt::format("rows are read by position: row {} must hold {}", i, text(want)));
        }
    if (f.firstKey && n > 0 && set.keyColumn >= 0 && number(0, set.keyColumn) != *f.firstKey)
        check.Report(0, set.columns[set.keyColumn].name, text(number(0, set.keyColumn)),
                     fmt::format("the first row must hold {}", *f.firstKey));
    if (f.blockSize > 0) {
        if (n % f.blockSize != 0)
            check.Report(-1, "", std::to_string(n), fmt::format("rows come in blocks of {}", f.blockSize));
        for (int i = 0; i < n; ++i) {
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
    for (int i = 0; i < n; ++i) detail::CheckColumns(rowAt(rows, i), i, set, check);
}

void CheckObject(const void* object, const ColumnSet& set, TableCheck& check) {
    detail::CheckColumns(object, -1, set, check);
}

namespace {

// Beds (and canteen seat units) are bought one after another: the price list needs MaxSeatCount - 1 entries.
template <class Base, class Seat>
void CheckSeats(TableCheck& check, std::string_view seatTable, const RowArray<Base>& rooms,
                const RowArray<Seat>& seats) {
    check.table = std::string(seatTable);
    for (size_t i = 0; i < rooms.size() && i < seats.size(); ++i) {
        const auto& cost = seats[i].UnlockSeatCost;
        size_t have = cost ? cost->size() : 0;
        if (rooms[i].MaxSeatCount > 0 && have + 1 < static_cast<size_t>(rooms[i].MaxSeatCount))
            check.Report(static_cast<int>(i), "UnlockSeatCost", fmt::format("{} entries", have),
                         fmt::format("MaxSeatCount {} needs {} prices", rooms[i].MaxSeatCount,
                                     rooms[i].MaxSeatCount - 1));
    }
}

}  // namespace

void CheckAcrossTables(TableCheck& check) {
    for (int chapter = 1; chapter <= 4; ++chapter) {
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
        if (LiveRoomServerTime_DataBase::GetArrayLenth(chapter) !=
            LiveRoomBase_DataBase::GetArrayLenth(chapter)) {
            check.table = fmt::format("LiveRoomServerTime_{}_Data", chapter);
            check.Report(-1, "", std::to_string(LiveRoomServerTime_DataBase::GetArrayLenth(chapter)),
                         "one row per dormitory, in the order of LiveRoomBase");
        }
    }
    bool drawable = false;
    for (const auto& row : DailyDivination_DataBase::GetArray())
        if (row.Levl >= 3 && row.weight > 0) drawable = true;
    if (!drawable && DailyDivination_DataBase::GetArrayLenth() > 0) {
        check.table = "DailyDivination_Data";
        check.Report(-1, "Levl", "", "needs a row of Levl 3 or more with a positive weight");
    }
}

}  // namespace tables
