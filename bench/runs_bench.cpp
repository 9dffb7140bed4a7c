/*
 * Times the run statistics of the message's 4001 cells: counting runs, scanning changes, the
 * log-count fit alone and the whole text temperature, with the last two fed the run table and
 * longest length from countRuns.
 */
#include "views/runs.h"
#include "views/temperature.h"

#include "bench/sequences.h"

#include <benchmark/benchmark.h>

namespace {

void BM_countRuns(benchmark::State& state) {
    const Cells cells = bench::message();
    for (auto _ : state) benchmark::DoNotOptimize(countRuns(cells, 0, lastCell, 0, 0));
}
BENCHMARK(BM_countRuns);

void BM_scanChanges(benchmark::State& state) {
    const Cells cells = bench::message();
    for (auto _ : state) benchmark::DoNotOptimize(scanChanges(cells, 0, lastCell, 0, 0));
}
BENCHMARK(BM_scanChanges);

void BM_fitLogCounts(benchmark::State& state) {
    const Cells cells = bench::message();
    const RunStats stats = countRuns(cells, 0, lastCell, 0, 0);
    // Counting runs and building the temperature happen once before the loop, so each timed turn
    // is only the fit over the ranked values and t.n.
    const TextTemperature t = textTemperature(stats.runTable, stats.maxLength);
    for (auto _ : state) benchmark::DoNotOptimize(fitLogCounts(t.ranked.value, t.n));
}
BENCHMARK(BM_fitLogCounts);

// The whole view: lists, sort, logarithms, fit and chart geometry.
void BM_textTemperature(benchmark::State& state) {
    const Cells cells = bench::message();
    const RunStats stats = countRuns(cells, 0, lastCell, 0, 0);
    for (auto _ : state) benchmark::DoNotOptimize(textTemperature(stats.runTable, stats.maxLength));
}
BENCHMARK(BM_textTemperature);

} // namespace
