#include "views/words.h"
#include "views/wordschance.h"

#include "bench/sequences.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Bytes (words of 8 bits) of all 4001 cells; argument 1 reads them overlapping.
void BM_wordCount(benchmark::State& state) {
    const Cells cells = bench::message();
    const bool overlapping = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(countWords(cells, 0, lastCell, 8, overlapping));
}
BENCHMARK(BM_wordCount)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same over a large stretch: 2 million cell codes, as much as the width view reads of a
// file.
void BM_wordCountLarge(benchmark::State& state) {
    std::vector<std::uint8_t> codes(2'000'000);
    std::mt19937_64 gen(3);
    for (auto& c : codes) c = (gen() & 1U) != 0 ? codeOne : codeZero;
    const bool overlapping = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(countWords(codes, 8, overlapping));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(codes.size()));
}
BENCHMARK(BM_wordCountLarge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A stretch of 4001 cells whose count of ones was not met before: its whole null
// distribution simulated, bytes in steps of 8 (argument 0) or overlapping (1).
void BM_wordChanceNew(benchmark::State& state) {
    const bool overlapping = state.range(0) != 0;
    long long ones = 1900;
    for (auto _ : state) {
        WordChanceCache cache;
        benchmark::DoNotOptimize(wordNull({cellCount, ones, 8, overlapping}, cache));
        ones = ones < 2100 ? ones + 1 : 1900;
    }
}
BENCHMARK(BM_wordChanceNew)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same stretch again: the statistic and its rank among the kept simulations.
void BM_wordChanceKept(benchmark::State& state) {
    const WordCount c = countWords(bench::randomCells(), 0, lastCell, 8, true);
    WordChanceCache cache;
    wordChanceP(c, cache);
    for (auto _ : state) benchmark::DoNotOptimize(wordChanceP(c, cache));
}
BENCHMARK(BM_wordChanceKept)->Unit(benchmark::kMicrosecond);

} // namespace
