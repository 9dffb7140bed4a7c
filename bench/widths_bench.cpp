// The width view follows "Start =" live: the cell-by-cell loop beside the packed kernel that
// the window uses, each counting the agreements of every width the raster can show (and the
// neighbours 1, 151 and 152) over the whole sequence; then the whole scan with its weighing.
#include "views/widths.h"

#include "bench/sequences.h"

#include <benchmark/benchmark.h>

namespace {

void widthsLiteral(benchmark::State& state) {
    const Cells cells = bench::randomCells();
    for (auto _ : state) benchmark::DoNotOptimize(widthAgreementsLiteral(cells, 0));
}

void widthsPacked(benchmark::State& state) {
    const Cells cells = bench::randomCells();
    for (auto _ : state) benchmark::DoNotOptimize(widthAgreements(cells, 0));
}

void widthScan(benchmark::State& state, const Cells& cells) {
    for (auto _ : state) benchmark::DoNotOptimize(scanWidths(cells, 0));
}

} // namespace

BENCHMARK(widthsLiteral)->Unit(benchmark::kMicrosecond);
BENCHMARK(widthsPacked)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(widthScan, random, bench::randomCells())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(widthScan, arecibo, bench::message())->Unit(benchmark::kMicrosecond);
