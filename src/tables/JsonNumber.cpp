// Number kinds of the table reader.
#include "tables/JsonNumber.h"

#include <charconv>
#include <string>

namespace tables {
namespace {

// Exponents beyond this give numbers no table can mean; they fall to the int 0 like other unreadable texts.
constexpr int64_t kMaxExponent = 10000;

// Reads text as a float for ClassifyNumber, which turns a false result into the int 0.
bool ParseFloat(std::string_view text, float& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc::result_out_of_range) {
        // Out of float range: go through double so that huge values become infinite and tiny ones zero.
        double d = 0;
        // "1.5e39" is too large for a float but fits a double, and the cast then makes it
        // infinite; "1.0e-50" becomes 0 the same way.
        auto r = std::from_chars(text.data(), text.data() + text.size(), d);
        if (r.ec != std::errc{} && r.ec != std::errc::result_out_of_range) return false;
        out = static_cast<float>(d);
        return true;
    }
    // Leftover characters count as failure, so "1.5x" is refused although "1.5" could be read from
    // it.
    return ec == std::errc{} && p == text.data() + text.size();
}

// Tries the types from narrow to wide and keeps the first that takes the whole text: 2147483647 is
// an Int, 2147483648 a Long, 9223372036854775808 a LongUnsigned and 18446744073709551616 a BigInt.
JsonNumber Integer(std::string_view text) {
    JsonNumber n;
    const char* b = text.data();
    const char* e = b + text.size();
    if (auto [p, ec] = std::from_chars(b, e, n.i); ec == std::errc{} && p == e) {
        n.kind = NumberKind::Int;
        return n;
    }
    if (auto [p, ec] = std::from_chars(b, e, n.l); ec == std::errc{} && p == e) {
        n.kind = NumberKind::Long;
        return n;
    }
    if (text.empty() || text[0] != '-') {
        if (auto [p, ec] = std::from_chars(b, e, n.u); ec == std::errc{} && p == e) {
            n.kind = NumberKind::LongUnsigned;
            return n;
        }
    }
    // Reached when no 64-bit type took the whole text, so the characters are checked before BigInt
    // gets them. Refusals return a fresh JsonNumber because a partial read of "12x" has already
    // left 12 in n.
    for (size_t k = (!text.empty() && text[0] == '-') ? 1 : 0; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return JsonNumber{};
    // An empty text and a lone minus pass the loop above, which had no character to refuse.
    if (text.empty() || text == "-") return JsonNumber{};
    n.kind = NumberKind::BigInt;
    n.big = BigInt(std::string(text));
    return n;
}

// "25E2" and the like: exact when the value is whole.
JsonNumber ExponentInteger(std::string_view mantissa, std::string_view exponent) {
    int64_t exp = 0;
    std::string_view digits = exponent;
    // from_chars accepts a leading minus but not a plus.
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), exp);
    // The bound also limits how many zeros the append below can add.
    if (ec != std::errc{} || p != digits.data() + digits.size() || exp > kMaxExponent || exp < -kMaxExponent)
        return JsonNumber{};
    // The sign is set aside so that s holds digits only, and is put back on the finished number.
    bool negative = !mantissa.empty() && mantissa[0] == '-';
    std::string_view m = negative ? mantissa.substr(1) : mantissa;
    if (m.empty()) return JsonNumber{};
    for (char c : m)
        if (c < '0' || c > '9') return JsonNumber{};
    std::string s(m);
    if (exp < 0) {
        bool zero = s.find_first_not_of('0') == std::string::npos;
        if (!zero) {
            // A negative exponent may only remove trailing zeros: "2500E-2" has two and becomes
            // 25, while "250E-3" has one, needs three and is refused. Zero is handled apart
            // because it has no last nonzero digit to count from.
            size_t trailing = s.size() - 1 - s.find_last_not_of('0');
            if (static_cast<int64_t>(trailing) < -exp) return JsonNumber{};  // not whole: no kind
            s.resize(s.size() - static_cast<size_t>(-exp));
        } else {
            s = "0";
        }
    } else if (s.find_first_not_of('0') != std::string::npos) {
        s.append(static_cast<size_t>(exp), '0');
    }
    JsonNumber n;
    n.kind = NumberKind::BigInt;
    n.big = BigInt(s);
    if (negative) n.big = -n.big;
    return n;
}

}  // namespace

JsonNumber ClassifyNumber(std::string_view text) {
    size_t point = std::string_view::npos;
    size_t exp = std::string_view::npos;
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        if (c == '.' && point == std::string_view::npos) point = k;
        if ((c == 'e' || c == 'E') && exp == std::string_view::npos) exp = k;
    }
    // The point is tested before the exponent, so "1.5e3" is a float and never reaches
    // ExponentInteger.
    if (point != std::string_view::npos) {
        JsonNumber n;
        // "1.25e-10" has six characters after the point and is a float; "1.125e-10" has seven and
        // is a double.
        if (text.size() - point - 1 > 6) {
            n.kind = NumberKind::Double;
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n.d);
            (void)p;
            (void)ec;
            return n;
        }
        if (!ParseFloat(text, n.f)) return JsonNumber{};
        n.kind = NumberKind::Float;
        return n;
    }
    if (exp != std::string_view::npos) return ExponentInteger(text.substr(0, exp), text.substr(exp + 1));
    return Integer(text);
}

}  // namespace tables
