// The width view follows "Start =" live: the cell-by-cell loop beside the packed kernel that
// the window uses, each counting the agreements of every width the raster can show (and the
// neighbours 1, 151 and 152) over the whole sequence; then the whole scan with its weighing.
#include "sources/arecibo.h"
#include "views/widths.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

Cells randomCells() {
    std::mt19937 gen(4001);
    std::bernoulli_distribution one(0.5);
    Cells c{};
    for (auto& cell : c) cell = one(gen) ? codeOne : codeZero;
    return c;
}

Cells areciboCells() {
    Cells c{};
    decodeArecibo(areciboHex, c);
    return c;
}

void widthsLiteral(benchmark::State& state) {
    const Cells cells = randomCells();
    for (auto _ : state) benchmark::DoNotOptimize(widthAgreementsLiteral(cells, 0));
}

void widthsPacked(benchmark::State& state) {
    const Cells cells = randomCells();
    for (auto _ : state) benchmark::DoNotOptimize(widthAgreements(cells, 0));
}

void widthScan(benchmark::State& state, const Cells& cells) {
    for (auto _ : state) benchmark::DoNotOptimize(scanWidths(cells, 0));
}

} // namespace

BENCHMARK(widthsLiteral)->Unit(benchmark::kMicrosecond);
BENCHMARK(widthsPacked)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(widthScan, random, randomCells())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(widthScan, arecibo, areciboCells())->Unit(benchmark::kMicrosecond);
