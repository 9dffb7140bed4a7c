// The width view follows "Start =" live: the cell-by-cell loop beside the packed kernel that
// the window uses, each counting the agreements of every width the raster can show (and the
// neighbours 1, 151 and 152) over the whole sequence; then the whole scan with its weighing.
// Over a file of 2 Mbit the kernel counts the widths 1 .. 4098 in its sample blocks, beside
// the same count cell by cell and the whole autocorrelation by fast Fourier transform. The
// whole scan of a picture file includes the code lengths that decide between the widths the
// count picks and their families; of random bits, where nothing is picked, it is the count.
#include "views/widths.h"

#include "bench/sequences.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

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

// 2 Mbit of a file: random bits, or a picture 640 wide (a disc and slanted bars).
std::vector<std::uint8_t> fileBits(bool picture) {
    std::vector<std::uint8_t> c(static_cast<std::size_t>(mostScanned));
    std::mt19937 gen(2);
    std::bernoulli_distribution one(0.5);
    for (std::size_t k = 0; k < c.size(); ++k) {
        const long x = static_cast<long>(k % 640), y = static_cast<long>(k / 640);
        const bool ink =
            picture ? ((x - 320) * (x - 320) + (y % 900 - 450) * (y % 900 - 450) < 200 * 200 ||
                       (x + y) % 97 < 6)
                    : one(gen);
        c[k] = ink ? codeOne : codeZero;
    }
    return c;
}

constexpr int fileLags = widestScanned + 2;

void fileWidthsPacked(benchmark::State& state) {
    const std::vector<std::uint8_t> c = fileBits(false);
    for (auto _ : state) benchmark::DoNotOptimize(widthAgreements(c.data(), mostScanned, fileLags));
}

void fileWidthsLiteral(benchmark::State& state) {
    const std::vector<std::uint8_t> c = fileBits(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(widthAgreementsLiteral(c.data(), mostScanned, fileLags));
}

// Every lag's agreements over all the data at once: the correlation of the signs (+1 for a
// one, -1 for a zero) by an FFT twice the data's length, so that nothing wraps round.
void fft(std::vector<std::complex<double>>& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(len) * (inverse ? 1 : -1);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

std::vector<int> agreementsByFft(const std::vector<std::uint8_t>& c, int lastLag) {
    std::vector<std::complex<double>> a(2 * c.size());
    for (std::size_t k = 0; k < c.size(); ++k) a[k] = c[k] == codeOne ? 1 : -1;
    fft(a, false);
    for (auto& v : a) v = std::norm(v);
    fft(a, true);
    const double n = static_cast<double>(a.size());
    std::vector<int> agreements(static_cast<std::size_t>(lastLag + 1));
    for (int w = 0; w <= lastLag; ++w) {
        const double pairs = static_cast<double>(c.size()) - w;
        // agree - disagree = correlation; agree + disagree = pairs.
        agreements[static_cast<std::size_t>(w)] =
            static_cast<int>(std::lround((pairs + a[static_cast<std::size_t>(w)].real() / n) / 2));
    }
    return agreements;
}

void fileWidthsFft(benchmark::State& state) {
    const std::vector<std::uint8_t> c = fileBits(false);
    for (auto _ : state) benchmark::DoNotOptimize(agreementsByFft(c, fileLags));
}

void fileScan(benchmark::State& state, bool picture) {
    const std::vector<std::uint8_t> c = fileBits(picture);
    for (auto _ : state) benchmark::DoNotOptimize(scanWidths(c, 0, WidthOrigin::file));
}

} // namespace

BENCHMARK(widthsLiteral)->Unit(benchmark::kMicrosecond);
BENCHMARK(widthsPacked)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(widthScan, random, bench::randomCells())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(widthScan, arecibo, bench::message())->Unit(benchmark::kMicrosecond);
BENCHMARK(fileWidthsPacked)->Unit(benchmark::kMillisecond);
BENCHMARK(fileWidthsLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(fileWidthsFft)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fileScan, random, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fileScan, picture, true)->Unit(benchmark::kMillisecond);
