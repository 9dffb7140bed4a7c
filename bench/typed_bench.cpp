#include "sources/typed.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A pasted megabyte of "3999H": every five characters would add 4000 pattern characters.
// The grammar gives up at the bound after a few characters.
void BM_patternPastedMegabyte(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "3999H";
    for (auto _ : state) benchmark::DoNotOptimize(patternFromText(text));
}
BENCHMARK(BM_patternPastedMegabyte);

// A megabyte with few letters is read to its end, once.
void BM_patternSparseMegabyte(benchmark::State& state) {
    std::string text(std::size_t{1} << 20, ' ');
    for (std::size_t i = 0; i < text.size(); i += 1024) text[i] = 'H';
    text.resize(text.size() / 2); // 512 letters, far below the bound
    text += std::string(std::size_t{1} << 19, '7');
    for (auto _ : state) benchmark::DoNotOptimize(patternFromText(text));
}
BENCHMARK(BM_patternSparseMegabyte);

} // namespace
