#include "views/autocorrelation.h"
#include "views/chance.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/widths.h"

#include "bench/sequences.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// The comparison of the widest autocorrelation: expectations, bands and p over 4001 lags.
void BM_autoChance(benchmark::State& state) {
    const Cells cells = bench::message();
    const std::vector<std::int16_t> counts = autoCounts(cells, 0, 4000);
    for (auto _ : state) benchmark::DoNotOptimize(autoChance(cells, 0, 4000, counts));
}
BENCHMARK(BM_autoChance);

// A stretch the text temperature has not simulated yet: 299 random stretches of 4001 cells.
void BM_temperatureChance(benchmark::State& state) {
    int ones = 900;
    for (auto _ : state) {
        TemperatureChanceCache cache;
        benchmark::DoNotOptimize(temperatureChance({cellCount, ones}, cache));
        ones = ones < 1100 ? ones + 1 : 900;
    }
}
BENCHMARK(BM_temperatureChance);

// A short stretch not simulated yet (Start 100, Ende 160): 6199 random stretches of 61 cells.
void BM_temperatureChanceShort(benchmark::State& state) {
    int ones = 20;
    for (auto _ : state) {
        TemperatureChanceCache cache;
        benchmark::DoNotOptimize(temperatureChance({61, ones}, cache));
        ones = ones < 40 ? ones + 1 : 20;
    }
}
BENCHMARK(BM_temperatureChanceShort);

// The comparison as the window makes it: a stretch of 4001 cells it has not met, simulated
// afresh from a seed of its own cells (a random sequence, a new one every time).
void BM_temperatureChanceOfStretch(benchmark::State& state) {
    std::mt19937_64 gen(5);
    std::bernoulli_distribution one(0.3);
    Cells cells{};
    for (auto& cell : cells) cell = one(gen) ? codeOne : codeZero;
    TemperatureChanceCache cache;
    int turn = 0;
    for (auto _ : state) {
        cells[static_cast<std::size_t>(turn++ % cellCount)] ^= codeOne ^ codeZero;
        benchmark::DoNotOptimize(temperatureChance(cells, 0, lastCell, cache));
    }
}
BENCHMARK(BM_temperatureChanceOfStretch);

// The same stretch once more: from the cache.
void BM_temperatureChanceAgain(benchmark::State& state) {
    const Cells cells = bench::message();
    TemperatureChanceCache cache;
    for (auto _ : state) benchmark::DoNotOptimize(temperatureChance(cells, 0, lastCell, cache));
}
BENCHMARK(BM_temperatureChanceAgain);

// The autocorrelation over 200 lags of a random sequence with 10 % ones, where every lag's
// chance of reaching the smallest p is its own.
void BM_autoChance200(benchmark::State& state) {
    Cells cells{};
    std::mt19937 gen(3);
    std::bernoulli_distribution one(0.1);
    for (auto& cell : cells) cell = one(gen) ? codeOne : codeZero;
    const std::vector<std::int16_t> counts = autoCounts(cells, 0, 200);
    for (auto _ : state) benchmark::DoNotOptimize(autoChance(cells, 0, 200, counts));
}
BENCHMARK(BM_autoChance200);

// The widest autocorrelation of a sequence with 2 % ones: many lags whose few coincidences
// take the exact tails.
void BM_autoChanceRare(benchmark::State& state) {
    Cells cells{};
    std::mt19937 gen(2);
    std::bernoulli_distribution one(0.02);
    for (auto& cell : cells) cell = one(gen) ? codeOne : codeZero;
    const std::vector<std::int16_t> counts = autoCounts(cells, 0, 4000);
    for (auto _ : state) benchmark::DoNotOptimize(autoChance(cells, 0, 4000, counts));
}
BENCHMARK(BM_autoChanceRare);

void BM_runsChance(benchmark::State& state) {
    const Cells cells = bench::message();
    const Share s = stretchShare(cells, 0, lastCell);
    const RunStats runs = countRuns(cells, 0, lastCell, 0, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(expectedRuns(s.cells, s.p()));
        benchmark::DoNotOptimize(runsChanceP(runs.runTable, s));
    }
}
BENCHMARK(BM_runsChance);

void BM_changesChance(benchmark::State& state) {
    const Cells cells = bench::message();
    const Share s = stretchShare(cells, 0, lastCell);
    const RunStats changes = scanChanges(cells, 0, lastCell, 0, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(expectedChanges(s.cells, s.p()));
        benchmark::DoNotOptimize(changesChanceP(changes.runTable, s));
    }
}
BENCHMARK(BM_changesChance);

void BM_patternChance(benchmark::State& state) {
    const Cells cells = bench::message();
    const PatternWant want = patternWant("10*******01");
    const PatternCounts counts = patternCounts(patternScores(cells, want), want.fixedCount);
    for (auto _ : state) benchmark::DoNotOptimize(patternChance(cells, want, counts));
}
BENCHMARK(BM_patternChance);

// A pattern of 16 fixed characters: a count of few positions, its law summed outright.
void BM_patternChanceRare(benchmark::State& state) {
    const Cells cells = bench::message();
    const PatternWant want = patternWant("1011010010110011");
    const PatternCounts counts = patternCounts(patternScores(cells, want), want.fixedCount);
    for (auto _ : state) benchmark::DoNotOptimize(patternChance(cells, want, counts));
}
BENCHMARK(BM_patternChanceRare);

// The width view of the whole message: the count of rare pairs at 149 widths, their p, and
// the expected line and band over the chart.
void BM_widthChance(benchmark::State& state) {
    const Cells cells = bench::message();
    const WidthScan scan = scanWidths(cells, 0);
    const WidthChartScale scale = widthChartScale(scan);
    for (auto _ : state) {
        benchmark::DoNotOptimize(widthChance(cells, 0));
        benchmark::DoNotOptimize(widthMarks(scan, scale));
    }
}
BENCHMARK(BM_widthChance);

} // namespace
