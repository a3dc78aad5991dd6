// Every big-integer division here truncates toward zero, as cpp_int does.
#include "core/GlobeMath.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace core {
namespace {

// f truncated toward zero, exactly, however large.
BigInteger truncToBig(float f) {
    const float t = std::trunc(f);
    // Under 9.0e18 the value fits a signed 64-bit integer, so the cast is defined. Larger floats
    // are already whole and widen to double without loss.
    if (std::fabs(t) < 9.0e18f) return BigInteger(static_cast<std::int64_t>(t));
    return BigInteger(static_cast<double>(t));
}

}  // namespace

std::int32_t FixedPointFactor(float f) {
    const float product = f * 1000.0f;  // single precision on purpose: 1.004 gives 1003
    if (std::isnan(product)) return 0;
    // Saturate instead of leaving an out-of-range conversion undefined.
    if (product >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    // NaN and both out-of-range sides have returned by now, so this cast is defined; it cuts
    // toward zero, so -2.5 gives -2500 and 0.0005 gives 0.
    return static_cast<std::int32_t>(product);
}

BigInteger Multiplication(const BigInteger& v, float f) {
    // Multiplying first keeps the fraction: 7 by 1.5 is 7 × 1500 / 1000 = 10, where dividing first
    // would give 0.
    return v * FixedPointFactor(f) / kFixedPointScale;
}

BigInteger DivisionMethod(const BigInteger& v, float f) {
    const float product = f * 1000.0f;
    // Catches NaN, infinity and a finite f whose product overflows a float.
    if (!std::isfinite(product)) {
        engine::log::Error("除数为0");
        return 0;
    }
    const BigInteger divisor = truncToBig(product);
    // A factor nearer zero than 0.001 ends up here.
    if (divisor == 0) {
        engine::log::Error("除数为0");
        return 0;
    }
    return v * kFixedPointScale / divisor;
}

BigInteger AddOperation(const BigInteger& v, float f) {
    return (v * kFixedPointScale + FixedPointFactor(f)) / kFixedPointScale;
}

float DivisionMethod_getFloat(const BigInteger& v, float f) {
    BigInteger scale = 1;
    int steps = 0;
    // For v = 12345678 the loop stops at scale 1000, leaving 12345; a v of 100000 or less,
    // negatives included, keeps scale 1.
    while (v / scale > 100000) {
        if (++steps == 102) {
            engine::log::Error("计算有误");
            return 0;
        }
        scale *= 10;
    }
    const BigInteger divisor = std::isfinite(f) ? truncToBig(f) : BigInteger(0);
    // Both sides shrink by the same scale: 12345678 over 3000 becomes 12345 / 3 = 4115.
    return (v / scale).convert_to<float>() / (divisor / scale).convert_to<float>();
}

}  // namespace core
