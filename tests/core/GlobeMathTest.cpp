// Fixed-point scaling of money: single-precision thousandfold, truncation toward zero, the zero divisor.
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "core/GlobeMath.h"

namespace {

using core::BigInteger;

// Checks money arithmetic in which a float operand is first turned into whole thousandths.
// Products, sums and quotients of big integers then follow from integer steps that cut toward
// zero. The float quotient works differently: it shrinks both operands by powers of ten until the
// dividend is small enough. Log captures tell a reported failure from a silent infinity or zero.
TEST(FixedPoint, FactorIsTheSinglePrecisionThousandfoldCut) {
    EXPECT_EQ(core::FixedPointFactor(1.004f), 1003);  // 1.004f × 1000 lies just below 1004
    EXPECT_EQ(core::FixedPointFactor(1.5f), 1500);
    EXPECT_EQ(core::FixedPointFactor(0.0005f), 0);
    EXPECT_EQ(core::FixedPointFactor(-0.0015f), -1);
    // Factors beyond the 32-bit range stop at its maximum, and not-a-number counts as 0.
    EXPECT_EQ(core::FixedPointFactor(1e12f), 2147483647);
    EXPECT_EQ(core::FixedPointFactor(std::nanf("")), 0);
}

// -5 × 0.5 is -2500 thousandths and gives -2, where rounding down would give -3. For the sum,
// -1000 + 0.5 is -999500 thousandths and gives -999.
TEST(FixedPoint, MultiplicationAndAddOperationTruncateTowardZero) {
    struct Case {
        long long v;
        float f;
        long long product;
        long long sum;
    };
    const Case cases[] = {
        {1000, 1.004f, 1003, 1001},
        {1000, 0.0005f, 0, 1000},
        {-1000, 0.5f, -500, -999},
        {-5, 0.5f, -2, -4},
        {999, 1.5f, 1498, 1000},
        {7, -0.5f, -3, 6},
        {123456789, 2.0f, 246913578, 123456791},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::Multiplication(c.v, c.f), c.product) << c.v << " * " << c.f;
        EXPECT_EQ(core::AddOperation(c.v, c.f), c.sum) << c.v << " + " << c.f;
    }
    BigInteger huge = BigInteger(1) << 200;
    // 1.5 is exactly 1500 thousandths, so the product can be compared without tolerance far beyond
    // 64 bits.
    EXPECT_EQ(core::Multiplication(huge, 1.5f), huge * 3 / 2);
}

TEST(FixedPoint, DivisionMethodScalesTheDivisor) {
    LogCapture log;
    EXPECT_EQ(core::DivisionMethod(1000, 0.5f), 2000);
    EXPECT_EQ(core::DivisionMethod(1000, 3.0f), 333);
    EXPECT_EQ(core::DivisionMethod(-1000, 3.0f), -333);
    EXPECT_EQ(core::DivisionMethod(10, 0.001f), 10000);
    EXPECT_EQ(log.ErrorsWith("除数为0"), 0);
}

TEST(FixedPoint, DivisionMethodByAVanishingDivisorLogsAndYieldsZero) {
    LogCapture log;
    EXPECT_EQ(core::DivisionMethod(1000, 0.0f), 0);
    // 0.0009 is 0.9 thousandths and is cut to 0, so it counts as a zero divisor just like 0.0f.
    EXPECT_EQ(core::DivisionMethod(1000, 0.0009f), 0);
    EXPECT_EQ(core::DivisionMethod(1000, -0.0004f), 0);
    EXPECT_EQ(log.ErrorsWith("除数为0"), 3);
}

TEST(FixedPoint, DivisionMethodGetFloatForAnySize) {
    LogCapture log;
    const BigInteger e8 = 100000000;
    // 10^8 takes three steps of ten to reach 100000, which brings 1e9 down to 1000000.
    EXPECT_FLOAT_EQ(core::DivisionMethod_getFloat(e8, 1e9f), 0.1f);
    EXPECT_FLOAT_EQ(core::DivisionMethod_getFloat(50, 200.0f), 0.25f);
    EXPECT_FLOAT_EQ(core::DivisionMethod_getFloat(75, 100.9f), 0.75f);  // the divisor is cut to 100
    EXPECT_TRUE(std::isinf(core::DivisionMethod_getFloat(e8, 50.0f)));  // 50 vanishes at scale 1000
    EXPECT_TRUE(std::isnan(core::DivisionMethod_getFloat(0, 0.0f)));
    // 6e20 is brought down to 60000 and the divisor 1e16 to 1 at the same scale.
    BigInteger v = 6;
    for (int i = 0; i < 20; ++i) v *= 10;
    EXPECT_FLOAT_EQ(core::DivisionMethod_getFloat(v, 1e16f), 60000.0f);
    EXPECT_EQ(log.ErrorsWith("计算有误"), 0);
}

TEST(FixedPoint, DivisionMethodGetFloatGivesUpPastOneHundredAndOnePowersOfTen) {
    LogCapture log;
    BigInteger tenPow101 = 1;
    for (int i = 0; i < 101; ++i) tenPow101 *= 10;
    // 100000 × 10^101 needs exactly 101 steps; 100001 × 10^101 one more.
    EXPECT_TRUE(std::isinf(core::DivisionMethod_getFloat(100000 * tenPow101, 1.0f)));
    EXPECT_EQ(log.ErrorsWith("计算有误"), 0);
    EXPECT_EQ(core::DivisionMethod_getFloat(100001 * tenPow101, 1.0f), 0.0f);
    EXPECT_EQ(log.ErrorsWith("计算有误"), 1);
}

}  // namespace
