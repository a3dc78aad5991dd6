// Fixed-point scaling of big-integer money by float factors, with three decimals.
#pragma once

#include <cstdint>

#include "core/BigInt.h"

namespace core {

// The scale of every fixed-point operation: three decimals.
inline constexpr int kFixedPointScale = 1000;

// trunc(f × 1000), the product formed in single precision and cut toward zero to 32 bits.
std::int32_t FixedPointFactor(float f);

// v × trunc(f × 1000) / 1000.
BigInteger Multiplication(const BigInteger& v, float f);

// v × 1000 / trunc(f × 1000); a divisor that truncates to 0 logs "除数为0" and yields 0.
BigInteger DivisionMethod(const BigInteger& v, float f);

// (v × 1000 + trunc(f × 1000)) / 1000.
BigInteger AddOperation(const BigInteger& v, float f);

// v / f as a float for values of any size; infinite when the divisor vanishes at the scale v needs.
float DivisionMethod_getFloat(const BigInteger& v, float f);

}  // namespace core
