// The amount texts work on the decimal text only: one conversion, one cut and at most one insertion.
#include "core/GlobeFormat.h"

#include <fmt/format.h>

#include <limits>

namespace core {
namespace {

// Parts of a countdown: a leading zero for anything not above 9 (so -3 reads "0-3").
std::string twoDigits(std::int32_t part) {
    return part > 9 ? fmt::format_int(part).str() : fmt::format("0{}", part);
}

std::string withUnit(std::string_view digits) {
    int unitIndex = 0;
    std::string text = ComputeIndex(digits, unitIndex);
    if (unitIndex >= static_cast<int>(NumStrUnit.size())) unitIndex = static_cast<int>(NumStrUnit.size()) - 1;
    text += NumStrUnit[unitIndex];
    return text;
}

}  // namespace

std::string ComputeIndex(std::string_view digits, int& unitIndex) {
    unitIndex = 0;
    const int n = static_cast<int>(digits.size());
    if (n <= 5) {
        std::string text(digits);
        if (n >= 4) text.insert(text.begin() + (n - 3), ',');
        return text;
    }
    const int dropped = n - 3;
    unitIndex = (dropped + 2) / 3;
    std::string text(digits.substr(0, 3));
    if (dropped % 3 != 0) text.insert(text.begin() + dropped % 3, '.');
    return text;
}

std::string NumberExtension(std::int32_t value) {
    return NumberExtension(static_cast<std::int64_t>(value));
}

std::string NumberExtension(std::int64_t value) {
    const fmt::format_int digits(value);
    return withUnit(std::string_view(digits.data(), digits.size()));
}

std::string NumberExtension(const BigInteger& value) {
    // Nearly every amount on screen fits a machine word; its text is far cheaper to make.
    if (value >= std::numeric_limits<std::int64_t>::min() &&
        value <= std::numeric_limits<std::int64_t>::max())
        return NumberExtension(value.convert_to<std::int64_t>());
    return withUnit(value.str());
}

std::string NumberExtension_CombatPrower(std::int32_t value) {
    std::string text = fmt::format_int(value).str();
    const int n = static_cast<int>(text.size());
    if (n >= 4) text.insert(text.begin() + (n - 3), ',');
    if (n >= 7) text.insert(text.begin() + (n - 6), ',');
    return text;
}

std::string ConvertTimeFormat(std::int64_t seconds) {
    // The count wraps to 32 bits like the span it is read as.
    const auto s = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds)));
    const std::int32_t hours = s / 3600 % 24;
    const std::int32_t minutes = s / 60 % 60;
    const std::int32_t secs = s % 60;
    if (hours == 0) return twoDigits(minutes) + ": " + twoDigits(secs);
    return twoDigits(hours) + ": " + twoDigits(minutes) + ":" + twoDigits(secs);
}

std::string TimeChengToSting(std::int32_t seconds) {
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = seconds / 60 - hours * 60;
    const std::int32_t secs = seconds % 60;
    std::string text = seconds >= 36000 ? fmt::format_int(hours).str() : fmt::format("0{}", hours);
    return text + ":" + twoDigits(minutes) + ":" + twoDigits(secs);
}

}  // namespace core
