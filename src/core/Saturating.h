// Integer arithmetic that stops at the type's limits instead of overflowing: saved counters and sums read
// values a damaged or hostile save may set to anything.
#pragma once

#include <concepts>
#include <limits>

namespace core {

template <std::integral T>
constexpr T AddSat(T a, T b) {
    T r{};
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

template <std::integral T>
constexpr T SubSat(T a, T b) {
    T r{};
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

template <std::integral T>
constexpr T MulSat(T a, T b) {
    T r{};
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return r;
}

// One more, saturating: `count = IncSat(count)`.
template <std::integral T>
constexpr T IncSat(T a) {
    return AddSat(a, T(1));
}

}  // namespace core
