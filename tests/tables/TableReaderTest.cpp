// Reading table text onto rows: which values each column type takes, and the shape of a table file.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <random>

#include "TableTestSupport.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "tables/TableReader.h"

namespace {

using tables::BigInt;

// Checks how table text becomes typed rows: which values each column type takes, how arrays are
// stored, which file shapes are refused and what the refusal says. TestRow has one field per
// column type, and kTestColumns ties each key to its field. The tests mostly call ReadRows
// directly with an ArrayStore, which must live as long as the rows, because their number arrays
// read from it. ReadOne and Render shorten this to one value in and one string out. The last test
// goes through Load and the global holder of the tuning table instead.
struct TestRow {
    int32_t i = 0;
    int64_t l = 0;
    float f = 0;
    BigInt b;
    std::optional<std::string> s;
    tables::NumberArray<int32_t> ia;
    tables::NumberArray<float> fa;
    std::optional<std::vector<BigInt>> ba;
    std::optional<std::vector<std::string>> sa;
};

#define QM_FIELD(m) offsetof(TestRow, m)
// The type of a column must match the field at its offset, since a value is stored there by offset
// and not through a typed member.
constexpr tables::Column kTestColumns[] = {
    {"i", tables::ColumnType::Int, QM_FIELD(i)},
    {"l", tables::ColumnType::Long, QM_FIELD(l)},
    {"f", tables::ColumnType::Float, QM_FIELD(f)},
    {"b", tables::ColumnType::BigInt, QM_FIELD(b)},
    {"s", tables::ColumnType::String, QM_FIELD(s)},
    {"ia", tables::ColumnType::IntArray, QM_FIELD(ia)},
    {"fa", tables::ColumnType::FloatArray, QM_FIELD(fa)},
    {"ba", tables::ColumnType::BigIntArray, QM_FIELD(ba)},
    {"sa", tables::ColumnType::StringArray, QM_FIELD(sa)},
};
#undef QM_FIELD
// The 9 is the number of entries in kTestColumns and must change with them.
const tables::ColumnSet kTestSet{kTestColumns, 9, 0, {}};

// Builds a table of one row with one key: "i" and "7" become [{"i": 7}]. The value is pasted in as
// it stands, so a text must bring its own quotes. If no row comes back, out stays as it was.
std::optional<tables::LoadError> ReadOne(const std::string& column, const std::string& value, TestRow& out) {
    std::vector<TestRow> rows;
    tables::ArrayStore arrays;
    auto error = tables::ReadRows<TestRow>("[{\"" + column + "\": " + value + "}]", "Test_Data", kTestSet,
                                           rows, arrays);
    if (!rows.empty()) out = rows[0];
    // The copy reads its numbers from the table's store: keep every store for the test's run.
    static std::vector<tables::ArrayStore> kept;
    // Moved, not copied, so the numbers that out refers to stay alive after this function returns.
    kept.push_back(std::move(arrays));
    return error;
}

// Tells an absent value from an empty one: "absent" against "[]", or against a pair of quotes for
// a text. The expected strings in the tests depend on this.
std::string Render(const TestRow& r, const std::string& column) {
    // Serves number arrays and optional vectors alike, as both can be tested for presence and
    // dereferenced. An empty text still gets its comma: a, null, b gives "a,,b".
    auto list = [](const auto& v) {
        if (!v) return std::string("absent");
        std::string out;
        for (const auto& e : *v) out += (out.empty() ? "" : ",") + fmt::format("{}", e);
        return "[" + out + "]";
    };
    if (column == "i") return std::to_string(r.i);
    if (column == "l") return std::to_string(r.l);
    if (column == "f") return fmt::format("{}", r.f);
    if (column == "b") return r.b.str();
    if (column == "s") return r.s ? "\"" + *r.s + "\"" : "absent";
    if (column == "ia") return list(r.ia);
    if (column == "fa") return list(r.fa);
    if (column == "sa") return list(r.sa);
    // Big integers are printed through str(), so their array does not go through the list helper.
    if (!r.ba) return "absent";
    std::string out;
    for (const auto& e : *r.ba) out += (out.empty() ? "" : ",") + e.str();
    return "[" + out + "]";
}

}  // namespace

// Each column type takes the values of its rule and refuses every other value with a message that names
// row, column and value.
TEST(TableReader, ColumnTypesTakeTheirValuesOnly) {
    // The rows sit on the borders of the types. 2147483648 is one above the int range, so int
    // refuses it and long takes it; 18446744073709551615 is above the long range and fits only a
    // big integer. 1e3 counts as a big integer, which is why an int column refuses it although its
    // value is small.
    struct Case {
        const char* column;
        const char* value;
        const char* read;  // nullptr: refused
    } cases[] = {
        {"i", "7", "7"},
        {"i", "-2147483648", "-2147483648"},
        {"i", "2147483648", nullptr},
        {"i", "1e3", nullptr},
        {"i", "1.0", nullptr},
        {"i", "1e-3", "0"},  // no kind takes it: the int 0
        {"l", "2147483648", "2147483648"},
        {"l", "7", "7"},
        {"l", "18446744073709551615", nullptr},
        {"l", "1.5", nullptr},
        {"f", "7", "7"},
        {"f", "1.000000", "1"},
        {"f", "1.0000000", nullptr},
        {"f", "1.5e10", "15000000000"},
        {"f", "0.1234567", nullptr},
        {"f", "2147483648", nullptr},
        {"b", "7", "7"},
        {"b", "2147483648", "2147483648"},
        {"b", "18446744073709551615", "18446744073709551615"},
        {"b", "123456789012345678901234567890", "123456789012345678901234567890"},
        {"b", "1000", "1000"},
        {"b", "1e3", "1000"},
        {"b", "5e12", "5000000000000"},
        {"b", "1.5", nullptr},
        {"b", "1.0", nullptr},
        {"s", "\"text\"", "\"text\""},
        {"s", "null", "absent"},
        {"s", "5", nullptr},
        {"s", "false", nullptr},
        {"i", "\"5\"", nullptr},
        {"i", "true", nullptr},
        {"i", "null", nullptr},
        {"i", "[1]", nullptr},
        {"i", "{}", nullptr},
        {"ia", "[1, -2]", "[1,-2]"},
        {"ia", "null", "absent"},
        {"ia", "[]", "[]"},
        {"ia", "[1, null]", nullptr},
        {"ia", "[1, 2.5]", nullptr},
        {"ia", "5", nullptr},
        {"ia", "[[1]]", nullptr},
        {"fa", "[1, 2.5]", "[1,2.5]"},
        {"ba", "[1e3, 18446744073709551616]", "[1000,18446744073709551616]"},
        {"sa", "[\"a\", \"b\"]", "[a,b]"},
        {"sa", "[\"a\", 1]", nullptr},
        {"sa", "[\"a\", null, \"b\"]", "[a,,b]"},  // a null text is an empty one
    };
    tabletest::LogCapture quiet;
    for (const Case& c : cases) {
        // A new row for each case, so that a value from an earlier one cannot pass for this one's.
        TestRow row;
        auto error = ReadOne(c.column, c.value, row);
        if (c.read) {
            EXPECT_FALSE(error) << c.column << " " << c.value << ": " << (error ? error->ToString() : "");
            EXPECT_EQ(Render(row, c.column), c.read) << c.column << " " << c.value;
        } else {
            // ASSERT and not EXPECT, because the lines below dereference the error.
            ASSERT_TRUE(error) << c.column << " " << c.value << " was taken";
            EXPECT_EQ(error->table, "Test_Data");
            EXPECT_EQ(error->row, 0);
            EXPECT_EQ(error->column, c.column) << c.value;
            // Only asks that some value is named; the test below pins the exact text.
            EXPECT_FALSE(error->value.empty()) << c.value;
        }
    }
}

TEST(TableReader, TheRefusedValueIsNamedAsWritten) {
    std::vector<TestRow> rows;
    tables::ArrayStore arrays;
    auto error = tables::ReadRows<TestRow>("[{\"f\": 1},\n {\"i\": 3, \"f\": 1.0000000}]", "T_Data", kTestSet,
                                           rows, arrays);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->row, 1);
    EXPECT_EQ(error->column, "f");
    // The trailing zeros survive, so the message quotes the text and not a parsed number, which
    // would print as 1.
    EXPECT_EQ(error->value, "1.0000000");
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(
        error->ToString(),
        "table T_Data, row 1, column f, value 1.0000000 (line 2): a float column takes at most 6 characters "
        "after the point (exponent included)");
}

TEST(TableReader, KeysAreMatchedByNameInAnyOrderAndUnknownKeysAreSkipped) {
    std::vector<TestRow> rows;
    tables::ArrayStore arrays;
    // The "i": 99 deep inside the unknown key must not reach column i. The unknown "I": 5 comes
    // just before the real key, and s comes first although the column list starts with i.
    auto error = tables::ReadRows<TestRow>(
        R"([{"s": "x", "extra": {"deep": [1, {"i": 99}], "t": true}, "I": 5, "i": 4, "more": [null, "y"]},
            {"ia": [3]}])",
        "T_Data", kTestSet, rows, arrays);
    ASSERT_FALSE(error) << error->ToString();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].i, 4);  // "I" is not "i"
    EXPECT_EQ(rows[0].s, "x");
    // The second row gives only ia, so its other fields keep their defaults and take nothing over
    // from the row before.
    EXPECT_EQ(rows[1].i, 0);
    EXPECT_FALSE(rows[1].s.has_value());  // absent, not an empty string
    EXPECT_EQ(rows[1].ia, std::vector<int32_t>{3});
}

// The numbers of every array land in their own row and column, however rows, nulls and repeated keys mix;
// a key given twice keeps its last value, as for every other column.
TEST(TableReader, ArraysKeepTheirNumbersRowByRow) {
    std::vector<TestRow> rows;
    tables::ArrayStore arrays;
    // The fourth row repeats both keys, in opposite ways: [4] then null must end absent, null then
    // [6] must end as [6]. Numbers already stored for the first value must not show up in this row
    // or the next.
    auto error = tables::ReadRows<TestRow>(R"([{"ia": [1, 2], "fa": [0.5], "i": 1},
        {"ia": null, "fa": []},
        {"fa": [1, 2.25, 3], "ia": [], "sa": ["x"]},
        {"ia": [4], "ia": null, "fa": null, "fa": [6]},
        {"ia": [7, 8, 9]}])",
                                           "T_Data", kTestSet, rows, arrays);
    ASSERT_FALSE(error) << error->ToString();
    struct Want {
        std::string ia, fa;
    };
    const Want want[] = {
        {"[1,2]", "[0.5]"}, {"absent", "[]"}, {"[]", "[1,2.25,3]"}, {"absent", "[6]"}, {"[7,8,9]", "absent"}};
    ASSERT_EQ(rows.size(), std::size(want));
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(Render(rows[r], "ia"), want[r].ia) << "row " << r;
        EXPECT_EQ(Render(rows[r], "fa"), want[r].fa) << "row " << r;
    }
    // The rows read their numbers from the table's store, wherever the rows themselves move.
    std::vector<TestRow> moved = std::move(rows);
    // Checked after the move: the array in the last row still finds its numbers in arrays, which
    // has stayed where it was.
    EXPECT_EQ(moved[4].ia, (std::vector<int32_t>{7, 8, 9}));
    // An array set in code owns its numbers.
    TestRow built;
    built.ia = std::vector<int32_t>{5, 6};
    TestRow copy = built;
    // Emptying the original shows that the copy made before it does not lean on the original's
    // numbers.
    built.ia.reset();
    EXPECT_FALSE(built.ia);
    EXPECT_EQ(copy.ia, (std::vector<int32_t>{5, 6}));
}

// A float is the float nearest the decimal written, as the standard library's correctly rounded reading
// gives it, whichever way the reader takes to it; arrays of any length are read whole.
TEST(TableReader, FloatsAreTheFloatNearestTheirText) {
    // Many of these lie where floats get coarse. From 16777216 (2 to the 24th) on, neighbours are
    // 2 apart, and from 8388608 on they are 1 apart, so 8388608.5 is an exact tie that goes to the
    // even 8388608. The entry at index 8 is used again by itself below, so new texts belong at the
    // end.
    std::vector<std::string> texts = {"0.0",
                                      "-0.0",
                                      "0.000001",
                                      "-0.000001",
                                      "0.1",
                                      "0.5",
                                      "1.5",
                                      "16777216.5",
                                      "16777217.5",
                                      "3.402823",
                                      "0.333333",
                                      "2.718281",
                                      "1.000001",
                                      "99999.99999",
                                      "123456789.123456",
                                      "999999999.999999",
                                      "-123456789.12345",
                                      "8388607.5",
                                      "8388608.5",
                                      "16777217.0",
                                      "1234567890.123456"};
    // A fixed seed, and remainders instead of a library distribution, give the same texts on every
    // run and platform.
    std::mt19937_64 random(7);
    for (int i = 0; i < 5000; ++i) {
        // One to six digits after the point, the most a float column takes.
        int places = 1 + int(random() % 6);
        // Together at most 15 digits: with 6 places there are 1 to 9 digits before the point.
        int whole = 1 + int(random() % (15 - places));
        std::string t = random() % 2 ? "-" : "";
        // to_string writes no leading zeros, so the cut-down start of it is a valid JSON whole
        // part.
        std::string digits = std::to_string(random() % 1000000000000000ull);
        digits = digits.substr(0, std::min<size_t>(digits.size(), size_t(whole)));
        // Adding 1000000 makes seven digits, and the cut keeps the last ones with their zeros: for
        // a remainder of 45 and 3 places, "1000045" cut from index 4 gives "045".
        t += digits + "." + std::to_string(1000000 + random() % 1000000).substr(7 - places);
        texts.push_back(t);
    }
    std::string list;
    for (const std::string& t : texts) list += (list.empty() ? "" : ", ") + t;
    std::vector<TestRow> rows;
    tables::ArrayStore arrays;
    // All 5021 texts go into one array, which also tests a long one. texts[8] is 16777217.5 and
    // fills the single float as well.
    auto error = tables::ReadRows<TestRow>("[{\"fa\": [" + list + "], \"f\": " + texts[8] + "}]", "T_Data",
                                           kTestSet, rows, arrays);
    ASSERT_FALSE(error) << error->ToString();
    ASSERT_TRUE(rows.at(0).fa);
    ASSERT_EQ(rows[0].fa->size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        float want = 0;
        // from_chars does not depend on the locale and rounds to the nearest float, which makes it
        // the yardstick here.
        std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), want);
        // Compared bit by bit, because == holds 0.0 and -0.0 to be equal and would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint32_t>((*rows[0].fa)[i]), std::bit_cast<uint32_t>(want)) << texts[i];
    }
    EXPECT_EQ(rows[0].f, 16777218.0f);  // 16777217.5 lies nearer 16777218 than 16777216
}

// Whole numbers past a double's range are still exact big integers; elsewhere they are refused by name.
TEST(TableReader, BigIntegersPastADoubleReadExactly) {
    // A 7 and 399 threes make 400 digits; a double ends near 1.8 x 10 to the 308th.
    const std::string digits400 = "7" + std::string(399, '3');
    const BigInt tenTo400 = boost::multiprecision::pow(BigInt(10), 400);
    std::vector<TestRow> rows;
    tables::ArrayStore arrays;
    // The huge numbers stand everywhere one can occur: in a column, in an array, negative, with an
    // exponent and under an unknown key. Those inside the string and the comment are not numbers
    // and must be left alone. The 1e3 at the end makes the read fail on purpose, to show that the
    // error still has the right row, line and text.
    auto error = tables::ReadRows<TestRow>(
        "[{\"s\": \"1e400 in a string\", \"b\": " + digits400 + ", \"ba\": [1e400, -" + digits400 +
            ", 5], /* 1e999 */ \"f\": 2.5},\n {\"skipped\": [" + digits400 + "], \"b\": 1E+400, \"l\": 1e3}]",
        "T_Data", kTestSet, rows, arrays);
    ASSERT_TRUE(error);  // 1e3 is a big integer, which a long column refuses
    EXPECT_EQ(error->row, 1);
    EXPECT_EQ(error->column, "l");
    EXPECT_EQ(error->value, "1e3");
    EXPECT_EQ(error->line, 2);
    // A refused read leaves the rows read so far in the vector, the failing one included, so their
    // values can be checked in spite of the error.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].s, "1e400 in a string");
    EXPECT_EQ(rows[0].b, BigInt(digits400));
    ASSERT_TRUE(rows[0].ba);
    EXPECT_EQ(*rows[0].ba, (std::vector<BigInt>{tenTo400, -BigInt(digits400), 5}));
    EXPECT_FLOAT_EQ(rows[0].f, 2.5f);
    EXPECT_EQ(rows[1].b, tenTo400);

    TestRow row;
    // An int column refuses the same number and quotes all 400 digits.
    error = ReadOne("i", digits400, row);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->column, "i");
    EXPECT_EQ(error->value, digits400);
}

// Values under an unknown key may nest, but not so deep that the parser would run out of stack.
TEST(TableReader, DeepNestingIsRefusedNotACrash) {
    std::vector<TestRow> rows;
    tables::ArrayStore arrays;
    // 50000 levels, far above the limit of 64, so a reader that recursed without a limit would be
    // in danger of a stack overflow.
    std::string deep = std::string(50000, '[') + std::string(50000, ']');
    auto error =
        tables::ReadRows<TestRow>("[{\"i\": 1, \"x\": " + deep + "}]", "T_Data", kTestSet, rows, arrays);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "nested more than 64 levels deep");
    EXPECT_EQ(error->row, 0);
    // 60 brackets within a row within the table make 62 levels, just below the limit, and are
    // skipped like other unknown values.
    error = tables::ReadRows<TestRow>("[{\"x\": " + std::string(60, '[') + std::string(60, ']') + "}]",
                                      "T_Data", kTestSet, rows, arrays);
    EXPECT_FALSE(error) << error->ToString();

    LanguageData language;
    // The language sheets are parsed by another class but must keep the same limit with the same
    // words.
    auto refused = LanguageMgr::ParseSheets("[[\"a\"], " + deep + "]", language);
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, "nested more than 64 levels deep");
}

TEST(TableReader, CommentsAndSingleQuotedStringsAreRead) {
    std::vector<TestRow> rows;
    tables::ArrayStore arrays;
    // The text starts with the three bytes of a UTF-8 byte order mark, which must be passed over
    // before the comment. In the C++ literal the doubled backslash puts one backslash into the
    // text, so the table holds an escaped single quote, while the double quotes inside need no
    // escape there.
    auto error =
        tables::ReadRows<TestRow>("\xEF\xBB\xBF// rows\n[{'s': 'it\\'s \"here\"', /* note */ 'sa': ['a']}]",
                                  "T_Data", kTestSet, rows, arrays);
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(rows.at(0).s, "it's \"here\"");
    EXPECT_EQ(rows.at(0).sa, std::vector<std::string>{"a"});
}

TEST(TableReader, TheShapeOfTheFileIsChecked) {
    // Texts that are no JSON get the prefix "not JSON: " and the parser's own words, so these
    // cases also pin its wording. Valid JSON of the wrong shape gets the reader's words, and a
    // null row is told apart from a row of another type.
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not JSON: The document is empty."},
        {"null", "the table holds no value (null)"},
        {"{\"i\": 1}", "the table must be an array of rows"},
        {"[null]", "a row is null"},
        {"[[1]]", "a row must be an object"},
        {"[1]", "a row must be an object"},
        {"[{\"i\": 1}", "not JSON: Missing a comma or ']' after an array element."},
        {"[{\"i\": 1}] x", "not JSON: The document root must not be followed by other values."},
    };
    for (const Case& c : cases) {
        // New rows and a new store for each text, so no case builds on what a refused one left
        // behind.
        std::vector<TestRow> rows;
        tables::ArrayStore arrays;
        auto error = tables::ReadRows<TestRow>(c.text, "T_Data", kTestSet, rows, arrays);
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->reason, c.reason) << c.text;
    }
}

// The one-object table: every key present (a missing or misspelt one is refused by name); an array there is
// refused.
using tabletest::TablesTest;

TEST_F(TablesTest, TheTuningTableIsOneObject) {
    // Tuning supplies the other keys the table must have. The values given here cover several
    // column types: 9000000000 needs 64 bits, and 5e20 fits only a big integer. The unknown key is
    // skipped without an error.
    ASSERT_FALSE(
        Load("AppConst_Data", tabletest::Tuning(R"("WishHouseCD": 30, "GoToCanTingRate": 12.5, "Unknown": [1],
        "InitJewel": [100], "RenameCost": 9000000000, "IllWarkExtendMinGold": [1e3, 5e20])")));
    const AppConst_Property& c = AppConst_Data::DataArray;
    EXPECT_EQ(c.WishHouseCD, 30);
    EXPECT_FLOAT_EQ(c.GoToCanTingRate, 12.5f);
    EXPECT_EQ(c.RenameCost, 9000000000ll);
    EXPECT_EQ(c.InitJewel, std::vector<int32_t>{100});
    EXPECT_EQ(c.IllWarkExtendMinGold->at(1), BigInt("500000000000000000000"));

    // The shape every other table has, and the one refused here.
    auto error = Load("AppConst_Data", R"([{"WishHouseCD": 30}])");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "this table is one object, not an array");
    EXPECT_EQ(AppConst_Data::DataArray.WishHouseCD, 30);  // a refused table changes nothing

    error = Load("AppConst_Data", tabletest::Tuning(R"("WishHouseCD": 1.5)"));
    ASSERT_TRUE(error);
    // The line is taken from the error itself, because it depends on where Tuning puts the key.
    // The rest of the message is fixed, and has no row, as the table is one object.
    EXPECT_EQ(error->ToString(), "table AppConst_Data, column WishHouseCD, value 1.5 (line " +
                                     std::to_string(error->line) +
                                     "): an int column takes whole numbers within 32 bits");

    // The idle time limit spelt wrong: refused, naming the key the game reads.
    std::string misspelt = tabletest::Tuning();
    size_t at = misspelt.find("\"MaxHangUpTime\"");
    // Without this guard a renamed key would make replace throw instead of failing with a clear
    // place.
    ASSERT_NE(at, std::string::npos);
    // The 15 characters are the key's 13 letters and its two quotes. Only the case of one letter
    // changes, so keys must match exactly.
    misspelt.replace(at, 15, "\"MaxHangupTime\"");
    error = Load("AppConst_Data", misspelt);
    ASSERT_TRUE(error);
    // The misspelt key would be skipped as unknown; it is the missing one that gives the mistake
    // away.
    EXPECT_EQ(error->column, "MaxHangUpTime");
    EXPECT_EQ(error->reason, "the key is missing");
    // Still the value of the first load, after three refused ones.
    EXPECT_EQ(AppConst_Data::DataArray.WishHouseCD, 30);
}
