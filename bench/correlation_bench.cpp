// The correlation views must follow the "Weite =" scroll bar live: the cell-by-cell loops
// beside the packed kernels that the window uses, on the same random sequence.
#include "views/autocorrelation.h"
#include "views/pattern.h"

#include "bench/sequences.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// A pattern of 4000 fixed characters, the most a search on the ring compares in one pass.
std::string fixedPattern() {
    std::mt19937 gen(17);
    std::bernoulli_distribution one(0.5);
    std::string p;
    for (int k = 0; k < ringLength; ++k) p += one(gen) ? '1' : '0';
    return p;
}

const std::string defaultPattern = "10*******01";

void autoLiteral(benchmark::State& state) {
    const Cells cells = bench::randomCells();
    const int breite = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(autoCorrelationLiteral(cells, 0, breite));
}

void autoPacked(benchmark::State& state) {
    const Cells cells = bench::randomCells();
    const int breite = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(autoExtremes(autoCounts(cells, 0, breite), autoHalfWidth(breite)));
}

void patternLiteral(benchmark::State& state, const std::string& muster) {
    const Cells cells = bench::randomCells();
    for (auto _ : state) benchmark::DoNotOptimize(patternScoresLiteral(cells, patternWant(muster)));
}

void patternFast(benchmark::State& state, const std::string& muster) {
    const Cells cells = bench::randomCells();
    for (auto _ : state) benchmark::DoNotOptimize(patternScores(cells, patternWant(muster)));
}

} // namespace

BENCHMARK(autoLiteral)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(autoPacked)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(patternLiteral, fixed4000, fixedPattern())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(patternFast, fixed4000, fixedPattern())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(patternLiteral, default, defaultPattern)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(patternFast, default, defaultPattern)->Unit(benchmark::kMicrosecond);
