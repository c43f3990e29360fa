// Benchmarks of the finance calculator: the rate search behind a payment (budget: 360 months under
// 50 µs) and the whole table of the longest loan shown.
#include <benchmark/benchmark.h>

#include "finance/finance_engine.h"

namespace {

void BM_RateSearch360Months(benchmark::State& state) {
    // A 30-year mortgage of 200,000 at 6.5 percent, with either timing.
    const int t = static_cast<int>(state.range(0));
    const double A = velt::finance::payment(200000, 0.065 / 12, 360, t);
    double P = 200000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velt::finance::rate(P, A, 360, t));
        P = P == 200000 ? 199999 : 200000;
    }
}
BENCHMARK(BM_RateSearch360Months)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RateSearchSteepRate(benchmark::State& state) {
    // 200 percent a year over 24 months, where a search from 0.1 fails at its first step.
    for (auto _ : state)
        benchmark::DoNotOptimize(velt::finance::rate(1000, 170.89, 24, 0));
}
BENCHMARK(BM_RateSearchSteepRate)->Unit(benchmark::kMicrosecond);

void BM_Table720Rows(benchmark::State& state) {
    const double i = 0.01;
    const double A = velt::finance::payment(10000, i, 721, 0);
    for (auto _ : state)
        for (int k = 1; k <= 720; ++k) {
            const velt::finance::TableCells cells = velt::finance::tableCells(10000, i, A, 0, k);
            benchmark::DoNotOptimize(
                velt::finance::tableRow(k, (k - 1) / 12 + 1, A, cells.principal, cells.interest));
        }
}
BENCHMARK(BM_Table720Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
