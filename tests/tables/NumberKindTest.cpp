// The kind of a table number follows its spelling in the file.
#include <gtest/gtest.h>

#include "tables/JsonNumber.h"

using tables::ClassifyNumber;
using tables::NumberKind;

// ClassifyNumber chooses a kind from the characters of a number and stores the value in the field
// for that kind. After a decimal point, up to 6 characters, exponent included, give Float and more
// give Double. An exponent without a point gives BigInt if the value is whole, and plain integers
// take the first of Int, Long, LongUnsigned and BigInt that can hold them.
TEST(NumberKind, FollowsTheSpelling) {
    struct Case {
        const char* text;
        NumberKind kind;
    } cases[] = {
        {"2.5", NumberKind::Float},
        {"0.125", NumberKind::Float},
        {"1.5e10", NumberKind::Float},    // "5e10": 4 characters after the point
        {"3.25e-10", NumberKind::Float},  // 6 characters
        {"1.000000", NumberKind::Float},
        {"0.1234567", NumberKind::Double},  // 7 characters
        {"1.125e-10", NumberKind::Double},
        {"1.0000000", NumberKind::Double},
        {"1e30", NumberKind::BigInt},
        {"25E2", NumberKind::BigInt},
        {"1000e-3", NumberKind::BigInt},
        {"7", NumberKind::Int},
        {"-2147483648", NumberKind::Int},
        {"2147483647", NumberKind::Int},
        {"2147483648", NumberKind::Long},
        {"-9223372036854775808", NumberKind::Long},
        {"9223372036854775808", NumberKind::LongUnsigned},
        {"18446744073709551615", NumberKind::LongUnsigned},
        {"18446744073709551616", NumberKind::BigInt},
        {"-9223372036854775809", NumberKind::BigInt},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyNumber(c.text).kind, c.kind) << c.text;
}

TEST(NumberKind, ValuesAreExact) {
    EXPECT_EQ(ClassifyNumber("1e30").big, tables::BigInt("1000000000000000000000000000000"));
    EXPECT_EQ(ClassifyNumber("25E2").big, 2500);
    EXPECT_EQ(ClassifyNumber("-4e2").big, -400);
    // A negative exponent is accepted when the division leaves no remainder: 1000 divided by 1000
    // is 1.
    EXPECT_EQ(ClassifyNumber("1000e-3").big, 1);
    EXPECT_EQ(ClassifyNumber("18446744073709551615").u, 18446744073709551615ull);
    EXPECT_EQ(ClassifyNumber("18446744073709551616").big, tables::BigInt("18446744073709551616"));
    EXPECT_FLOAT_EQ(ClassifyNumber("1.5e10").f, 1.5e10f);
    EXPECT_FLOAT_EQ(ClassifyNumber("3.25e-10").f, 3.25e-10f);
    EXPECT_EQ(ClassifyNumber("2147483648").l, 2147483648ll);
}

TEST(NumberKind, ANumberNoRuleTakesIsTheIntZero) {
    // These are 0.001 and 1.5: not whole, so no BigInt, and without a point, so neither Float nor
    // Double. The value is lost and reads as 0.
    for (const char* text : {"1e-3", "15e-1"}) {
        tables::JsonNumber n = ClassifyNumber(text);
        EXPECT_EQ(n.kind, NumberKind::Int) << text;
        EXPECT_EQ(n.i, 0) << text;
    }
}
