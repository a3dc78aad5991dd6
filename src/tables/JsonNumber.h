// The five kinds of a table number, decided by how the number is written in the file.
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/BigInt.h"

namespace tables {

// Long carries a signed 64-bit value; LongUnsigned a value that fits only unsigned 64 bits.
enum class NumberKind { Int, Long, LongUnsigned, Float, Double, BigInt };

struct JsonNumber {
    NumberKind kind = NumberKind::Int;
    int32_t i = 0;
    int64_t l = 0;
    uint64_t u = 0;
    float f = 0;
    double d = 0;
    BigInt big;  // set for kind BigInt only
};

// Classifies a JSON number text:
// - with a point: more than 6 characters after it (exponent included) is a double, else a float;
// - exponent without a point: an exact big integer when whole;
// - plain digits: the smallest of int, long, unsigned long and big integer that holds it;
// - anything else is the int 0.
JsonNumber ClassifyNumber(std::string_view text);

}  // namespace tables
