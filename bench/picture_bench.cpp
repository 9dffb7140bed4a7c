// The picture view repaints its whole box at zoom 1: one byte a cell for every cell in view
// (577 × 393 in the window, a quarter of a million), written straight into the image's
// lines, upright and upside down, and the frame around the analysed 4001 cells.
#include "core/cells.h"
#include "views/picture.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int boxWidth = 577;
constexpr int boxHeight = 393;

PictureLayout boxLayout(bool upsideDown) {
    PictureLayout layout;
    layout.first = 1'000'000;
    layout.symbols = 80'000'000'000LL; // a file of 10 GB
    layout.width = boxWidth;
    layout.zoom = 1;
    layout.upsideDown = upsideDown;
    return layout;
}

std::vector<std::uint8_t> randomSymbols(std::size_t n) {
    std::mt19937 gen(4001);
    std::vector<std::uint8_t> s(n);
    for (auto& c : s) c = gen() & 1 ? codeOne : codeZero;
    return s;
}

void pictureBox(benchmark::State& state, bool upsideDown) {
    const PictureLayout layout = boxLayout(upsideDown);
    const long long top = 12345;
    const SymbolSpan span = rowsSpan(layout, top, boxHeight);
    const std::vector<std::uint8_t> symbols = randomSymbols(span.count);
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(boxWidth) * boxHeight);
    for (auto _ : state) {
        pictureRows(layout, symbols, top, boxHeight, 0, boxWidth, bits.data(), boxWidth);
        benchmark::DoNotOptimize(bits.data());
    }
    state.SetItemsProcessed(state.iterations() * boxWidth * boxHeight);
}

void frame(benchmark::State& state) {
    const PictureLayout layout = boxLayout(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(frameEdges(layout, 8'000'000, 8'004'001, 12345, boxHeight));
}

} // namespace

BENCHMARK_CAPTURE(pictureBox, upright, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pictureBox, upsideDown, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame)->Unit(benchmark::kMicrosecond);
