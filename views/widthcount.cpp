// The counts the width view weighs: agreements of cells one line apart at every width, and
// the columns of the data folded at one width.
#include "core/bitpack.h"
#include "views/widths.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

using bitpack::Word;
using bitpack::wordBits;

constexpr int sampleCells = sampleBlock * sampleBlocks;
// Pairs of cells compared over all widths from which the count takes a second core: a few
// milliseconds of work on one. The Übersicht's samples of a stretch stay below it, since
// its stretches already keep both cores busy.
constexpr long long splitFrom = 1LL << 28;

// Where the sample blocks begin (multiples of 64, at least a block apart, each leaving
// lastLag cells behind it), or none when every cell can be compared at every width.
std::vector<int> sampleStarts(int count, int lastLag) {
    const long long spare = static_cast<long long>(count) - lastLag - sampleBlock;
    std::vector<int> starts;
    if (spare < static_cast<long long>(sampleCells)) return starts;
    const long long words = spare / wordBits;
    for (long long k = 0; k < sampleBlocks; ++k)
        starts.push_back(static_cast<int>(wordBits * (k * words / sampleBlocks)));
    return starts;
}

struct Packed {
    const Word* bits;
    int count;
    int firstLag;
    int lastLag;
    const std::vector<int>* starts;
    std::vector<int>* agreements;
    const std::vector<int>* pairs;
};

[[gnu::always_inline]] inline void agreementLoop(const Packed& p) {
    for (int w = p.firstLag; w <= p.lastLag; ++w) {
        const auto i = static_cast<std::size_t>(w);
        const int pairs = (*p.pairs)[i];
        if (pairs <= 0) break;
        int differ = 0;
        if (p.starts->empty()) {
            differ = bitpack::differing(p.bits, w, pairs);
        } else {
            for (int s : *p.starts)
                differ += bitpack::differing(p.bits + s / wordBits, w, sampleBlock);
        }
        (*p.agreements)[i] = pairs - differ;
    }
}

} // namespace

int widestFor(int count) {
    return std::max(std::min(widestWidth, count / 2), std::min(widestScanned, count / fewestLines));
}

std::vector<int> widthPairs(int count, int lastLag) {
    std::vector<int> pairs(static_cast<std::size_t>(lastLag + 1), 0);
    const bool sampled = !sampleStarts(count, lastLag).empty();
    pairs[0] = count;
    for (int w = 1; w <= lastLag; ++w)
        pairs[static_cast<std::size_t>(w)] = sampled ? sampleCells : std::max(count - w, 0);
    return pairs;
}

std::vector<double> sampleChances(const std::uint8_t* codes, int count, int lastLag) {
    const std::vector<int> starts = sampleStarts(count, lastLag);
    std::vector<double> chance;
    if (starts.empty()) return chance;
    // Ones before each cell, so that every block and its partner block count at once.
    std::vector<int> before(static_cast<std::size_t>(count) + 1, 0);
    for (int k = 0; k < count; ++k)
        before[static_cast<std::size_t>(k) + 1] =
            before[static_cast<std::size_t>(k)] + (codes[k] == codeOne);
    auto ones = [&](int from) {
        return before[static_cast<std::size_t>(from + sampleBlock)] -
               before[static_cast<std::size_t>(from)];
    };
    chance.assign(static_cast<std::size_t>(lastLag + 1), 0);
    for (int w = 1; w <= lastLag; ++w) {
        double agree = 0;
        for (int s : starts) {
            const double a = ones(s), b = ones(s + w);
            agree += (a * b + (sampleBlock - a) * (sampleBlock - b)) / sampleBlock;
        }
        chance[static_cast<std::size_t>(w)] = agree / sampleCells;
    }
    return chance;
}

std::vector<int> widthAgreementsLiteral(const std::uint8_t* codes, int count, int lastLag) {
    std::vector<int> agreements(static_cast<std::size_t>(lastLag + 1), 0);
    agreements[0] = count;
    const std::vector<int> starts = sampleStarts(count, lastLag);
    for (int w = 1; w <= lastLag; ++w) {
        int same = 0;
        if (starts.empty()) {
            for (int k = 0; k + w < count; ++k) same += codes[k] == codes[k + w];
        } else {
            for (int s : starts)
                for (int k = s; k < s + sampleBlock; ++k) same += codes[k] == codes[k + w];
        }
        agreements[static_cast<std::size_t>(w)] = same;
    }
    return agreements;
}

std::vector<int> widthAgreements(const std::uint8_t* codes, int count, int lastLag) {
    // Spare words behind the last cell, so that every shift reads inside.
    std::vector<Word> bits(static_cast<std::size_t>(bitpack::wordsFor(count) + 4), 0);
    if (!bitpack::packTwoCodes(codes, count, codeOne, codeZero, bits))
        return widthAgreementsLiteral(codes, count, lastLag);
    std::vector<int> agreements(static_cast<std::size_t>(lastLag + 1), 0);
    agreements[0] = count;
    const std::vector<int> starts = sampleStarts(count, lastLag);
    const std::vector<int> pairs = widthPairs(count, lastLag);
    // Each width's count is its own, so over a long file the widths are shared between two
    // cores: the upper half in a thread of its own, the lower one here. Short data stay on one
    // core, where starting a thread would cost more than it saves.
    const long long work =
        static_cast<long long>(pairs[std::min<std::size_t>(1, pairs.size() - 1)]) * lastLag;
    const int half = lastLag / 2;
    if (work >= splitFrom && half >= 1 && std::thread::hardware_concurrency() >= 2) {
        std::thread upper([&] {
            bitpack::withPopcount<agreementLoop>(
                Packed{bits.data(), count, half + 1, lastLag, &starts, &agreements, &pairs});
        });
        bitpack::withPopcount<agreementLoop>(
            Packed{bits.data(), count, 1, half, &starts, &agreements, &pairs});
        upper.join();
    } else {
        bitpack::withPopcount<agreementLoop>(
            Packed{bits.data(), count, 1, lastLag, &starts, &agreements, &pairs});
    }
    return agreements;
}

std::vector<int> widthAgreementsLiteral(const Cells& cells, int start) {
    start = std::clamp(start, 0, lastCell);
    return widthAgreementsLiteral(cells.data() + start, cellCount - start, widestWidth + 2);
}

std::vector<int> widthAgreements(const Cells& cells, int start) {
    start = std::clamp(start, 0, lastCell);
    return widthAgreements(cells.data() + start, cellCount - start, widestWidth + 2);
}

namespace {

// The ones of each column, summed line by line: a loop the compiler turns into vector adds
// where it may (GCC does so only when asked for it).
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void addLines(const std::uint8_t* first, int lines, int width, std::uint16_t* column) {
    for (int l = 0; l < lines; ++l) {
        const std::uint8_t* line = first + static_cast<std::ptrdiff_t>(l) * width;
        for (int c = 0; c < width; ++c)
            column[c] = static_cast<std::uint16_t>(column[c] + (line[c] == codeOne));
    }
}

} // namespace

ColumnFold foldColumns(const std::uint8_t* codes, int count, int width) {
    ColumnFold f;
    if (width < 2) return f;
    // Over long data, whole lines from the middle, up to foldedCells of them.
    const int lines = std::min(count, std::max(foldedCells, 2 * width)) / width;
    if (lines < 2) return f;
    const std::uint8_t* first = codes + static_cast<std::ptrdiff_t>(count - lines * width) / 2;
    // Counted in 16 bits, a stretch of lines at a time, then gathered.
    constexpr int stretch = 65535;
    std::vector<std::uint16_t> part(static_cast<std::size_t>(width));
    std::vector<long long> column(static_cast<std::size_t>(width), 0);
    for (int l = 0; l < lines; l += stretch) {
        std::fill(part.begin(), part.end(), 0);
        addLines(first + static_cast<std::ptrdiff_t>(l) * width, std::min(stretch, lines - l),
                 width, part.data());
        for (int c = 0; c < width; ++c)
            column[static_cast<std::size_t>(c)] += part[static_cast<std::size_t>(c)];
    }
    long long ones = 0;
    for (long long s : column) ones += s;
    const double p = static_cast<double>(ones) / (static_cast<double>(lines) * width);
    if (ones == 0 || p >= 1) return f;
    const double expected = lines * p;
    double squares = 0;
    for (long long s : column)
        squares += (static_cast<double>(s) - expected) * (static_cast<double>(s) - expected);
    f.chiSquare = squares / (expected * (1 - p));
    f.freedom = width - 1;
    return f;
}

double columnContrast(const ColumnFold& f) {
    if (f.freedom == 0) return 0;
    // Wilson and Hilferty: the cube root of chi / df is close to normal.
    const double df = f.freedom;
    const double spread = 2 / (9 * df);
    return (std::cbrt(f.chiSquare / df) - (1 - spread)) / std::sqrt(spread);
}

double columnContrast(const std::uint8_t* codes, int count, int width) {
    return columnContrast(foldColumns(codes, count, width));
}
