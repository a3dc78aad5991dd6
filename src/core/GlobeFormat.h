// Amount, combat-power and countdown texts shown by the top bar and every panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BigInt.h"

namespace core {

// Unit letter by the number of thousands groups dropped from an amount; the last one covers every larger
// index.
inline constexpr std::array<std::string_view, 22> NumStrUnit = {"",  "K", "M", "B", "T", "q", "Q", "s",
                                                                "S", "o", "N", "N", "N", "N", "N", "N",
                                                                "N", "N", "N", "N", "N", "N"};

// Shortens the decimal text of an amount to at most three kept characters (a minus sign is one of them),
// cutting the rest, and reports how many thousands groups went. Up to five characters stay whole, with ","
// before the last three.
std::string ComputeIndex(std::string_view digits, int& unitIndex);

// "12,345", "100K", "1.23M": the short amount display.
std::string NumberExtension(std::int32_t value);
std::string NumberExtension(std::int64_t value);
std::string NumberExtension(const BigInteger& value);

// Combat power with at most two thousands separators: 1234567890 reads 1234,567,890.
std::string NumberExtension_CombatPrower(std::int32_t value);

// "mm: ss" below an hour, "hh: mm:ss" above; whole days are dropped.
std::string ConvertTimeFormat(std::int64_t seconds);

// "hh:mm:ss" with the total hours, which may exceed two digits.
std::string TimeChengToSting(std::int32_t seconds);

}  // namespace core
