// The amount display, combat power and the two countdown texts.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobeFormat.h"

namespace {

using core::BigInteger;

// Holds the display formatters to exact strings: shortened amounts with their unit letters, combat
// power, and two clock texts. Amounts are tried as built-in integers and as BigInteger, and both
// must read the same. The helper here builds powers of ten that no built-in integer can hold.
// ComputeIndex is tested alone because it shows the cut digits and the unit index separately.
BigInteger pow10(int n) {
    BigInteger v = 1;
    for (int i = 0; i < n; ++i) v *= 10;
    return v;
}

// Shortening starts at six characters with the sign counted: 99999 and -1234 stay grouped, while
// 100000 and -12345 take a unit. Three characters are then kept, not counting the point, so
// 1239999 is cut to 1.23M, and -1234567 keeps the sign, 1 and 2 as -1.2M.
TEST(NumberExtension, ShortensAmountsByCuttingNeverRounding) {
    struct Case {
        long long value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {99999, "99,999"},
        {100000, "100K"},
        {999999, "999K"},
        {1000000, "1.00M"},
        {1234567, "1.23M"},
        {1239999, "1.23M"},
        {12345678, "12.3M"},
        {999999999, "999M"},
        {1000000000, "1.00B"},
        {1000000000000LL, "1.00T"},
        {-1234, "-1,234"},
        {-12345, "-12K"},  // the sign is one of the three kept characters
        {-99999, "-99K"},
        {-1234567, "-1.2M"},
        {9223372036854775807LL, "9.22Q"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::NumberExtension(static_cast<std::int64_t>(c.value)), c.text) << c.value;
        EXPECT_EQ(core::NumberExtension(BigInteger(c.value)), c.text) << c.value;
    }
    EXPECT_EQ(core::NumberExtension(std::int32_t{-2147483647 - 1}), "-2.1B");
    // The minimum is written as minus the maximum, less one, because 9223372036854775808 does not
    // fit a signed 64-bit literal. Negating this value in its own width would overflow, which
    // makes it the hard case for the sign.
    EXPECT_EQ(core::NumberExtension(std::int64_t{-9223372036854775807LL - 1}), "-9.2Q");
}

// Past the last unit the letter stays, while the leading figures still follow the digit count. 200
// digits are 66 groups of three plus two, hence 10.0N. As a result 31 and 67 digits both read
// 1.00N.
TEST(NumberExtension, BigAmountsWalkTheUnitListAndStopAtTheLast) {
    struct Case {
        int digits;
        const char* text;
    };
    // A one followed by zeros: 10^(digits-1).
    const Case cases[] = {
        {19, "1.00Q"}, {20, "10.0Q"}, {22, "1.00s"}, {25, "1.00S"},  {28, "1.00o"},
        {30, "100o"},  {31, "1.00N"}, {63, "100N"},  {66, "100N"},  // index 21, the last unit
        {67, "1.00N"}, {68, "10.0N"}, {69, "100N"},  {200, "10.0N"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::NumberExtension(pow10(c.digits - 1)), c.text) << c.digits;
    // 41 digits leave two in front, and the sign takes the third kept place, so no decimal is
    // shown.
    EXPECT_EQ(core::NumberExtension(-pow10(40)), "-10N");
}

TEST(ComputeIndex, ReportsTheThousandsGroupsDropped) {
    struct Case {
        const char* digits;
        const char* text;
        int unit;
    };
    const Case cases[] = {
        {"12345", "12,345", 0},  {"123456", "123", 1},      {"1234567", "1.23", 2}, {"12345678", "12.3", 2},
        {"123456789", "123", 2}, {"1234567890", "1.23", 3}, {"1", "1", 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a unit of 0 proves the function wrote it.
        int unit = -1;
        EXPECT_EQ(core::ComputeIndex(c.digits, unit), c.text) << c.digits;
        EXPECT_EQ(unit, c.unit) << c.digits;
    }
}

// Only the last two groups of three are split off; 1234567890 keeps its four leading digits
// together.
TEST(NumberExtension_CombatPrower, AtMostTwoSeparators) {
    EXPECT_EQ(core::NumberExtension_CombatPrower(999), "999");
    EXPECT_EQ(core::NumberExtension_CombatPrower(1000), "1,000");
    EXPECT_EQ(core::NumberExtension_CombatPrower(999999), "999,999");
    EXPECT_EQ(core::NumberExtension_CombatPrower(1234567), "1,234,567");
    EXPECT_EQ(core::NumberExtension_CombatPrower(1234567890), "1234,567,890");
}

// The hours appear only when they are not zero after whole days are removed: 90000 is a day plus
// 3600 and reads as one hour, while 86400 + 59 falls back to minutes.
TEST(ConvertTimeFormat, MinutesOrHoursWithABlankAfterTheFirstColon) {
    EXPECT_EQ(core::ConvertTimeFormat(0), "00: 00");
    EXPECT_EQ(core::ConvertTimeFormat(59), "00: 59");
    EXPECT_EQ(core::ConvertTimeFormat(309), "05: 09");
    EXPECT_EQ(core::ConvertTimeFormat(3599), "59: 59");
    EXPECT_EQ(core::ConvertTimeFormat(3600), "01: 00:00");
    EXPECT_EQ(core::ConvertTimeFormat(3605), "01: 00:05");
    EXPECT_EQ(core::ConvertTimeFormat(90000), "01: 00:00");  // the day is dropped
    EXPECT_EQ(core::ConvertTimeFormat(86400 + 59), "00: 59");
    // The count is read as 32 bits: 2^32 + 61 seconds is 61 seconds.
    EXPECT_EQ(core::ConvertTimeFormat(4294967296LL + 61), "01: 01");
}

// Hours run on past a day here: 90061 is 25 × 3600 + 61. They are padded to two digits and widen
// to three when needed.
TEST(TimeChengToSting, TotalHoursWithoutBlanks) {
    EXPECT_EQ(core::TimeChengToSting(0), "00:00:00");
    EXPECT_EQ(core::TimeChengToSting(3725), "01:02:05");
    EXPECT_EQ(core::TimeChengToSting(35999), "09:59:59");
    EXPECT_EQ(core::TimeChengToSting(36000), "10:00:00");
    EXPECT_EQ(core::TimeChengToSting(90061), "25:01:01");
    EXPECT_EQ(core::TimeChengToSting(360000), "100:00:00");
}

}  // namespace
