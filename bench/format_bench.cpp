// Benchmarks of the hot paths: every edit formats its amounts and the support result.
#include <benchmark/benchmark.h>

#include "shared/numbers.h"

namespace {

void BM_FormatDollars(benchmark::State& state) {
    double n = 1234.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velt::formatNumber(n, "$##,##0.00"));
        // Moves the amount by a cent, so successive calls do not format the same number.
        n += 0.01;
    }
}
BENCHMARK(BM_FormatDollars);

void BM_FormatAmountField(benchmark::State& state) {
    double n = 14814.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velt::formatNumber(n, "###0.00"));
        n += 0.01;
    }
}
BENCHMARK(BM_FormatAmountField);

void BM_Val(benchmark::State& state) {
    // The leading spaces are part of the measured input.
    for (auto _ : state)
        benchmark::DoNotOptimize(velt::val("  123456.78"));
}
BENCHMARK(BM_Val);

void BM_NumberText(benchmark::State& state) {
    // Gives 3333.33 with decimals that do not end, so the conversion has a full set of digits to
    // write.
    double n = 50000 * 0.2 / 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(velt::numberText(n));
}
BENCHMARK(BM_NumberText);

}  // namespace
