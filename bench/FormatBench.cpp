// Cost of the amount display, which the top bar redraws every frame while gold changes.
#include <benchmark/benchmark.h>

#include "core/GlobeFormat.h"
#include "core/GlobeMath.h"

// The argument grows by one each pass, so the formatter is not timed on a single fixed input.
static void BM_NumberExtensionInt64(benchmark::State& state) {
    std::int64_t v = 123456789012LL;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::NumberExtension(v));
        ++v;
    }
}
BENCHMARK(BM_NumberExtensionInt64);

static void BM_NumberExtensionBigWordSized(benchmark::State& state) {
    core::BigInteger v = 123456789012LL;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::NumberExtension(v));
        ++v;
    }
}
BENCHMARK(BM_NumberExtensionBigWordSized);

// Forty digits are more than a 64-bit integer literal can hold, so the value is built from a
// string.
static void BM_NumberExtensionBig40Digits(benchmark::State& state) {
    core::BigInteger v("1234567890123456789012345678901234567890");
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::NumberExtension(v));
        ++v;
    }
}
BENCHMARK(BM_NumberExtensionBig40Digits);

// The operand stays the same: feeding the product back in would make the number grow by a quarter
// with each pass.
static void BM_Multiplication(benchmark::State& state) {
    core::BigInteger v = 123456789012LL;
    for (auto _ : state) benchmark::DoNotOptimize(core::Multiplication(v, 1.25f));
}
BENCHMARK(BM_Multiplication);
