#include "views/widthcode.h"

#include "core/cells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The neighbourhood: three cells before in the line, and three cells (a column either side)
// of the lines one, two and four up. Two and four lines up hold the same phase of an ordered
// dither as the cell itself, so the width sees what its multiples would see one line up.
constexpr int sameLine = 4;
constexpr int reach = 1; // columns either side in the lines above
constexpr int span = 2 * reach + 1;
constexpr std::array<int, 3> linesUp{1, 2, 4};
constexpr int neighbourBits = sameLine + span * static_cast<int>(linesUp.size());
// Two more bits: what the cell's column held so far (too few to tell, mostly zeros, mostly
// ones, mixed). Margins, padding and shading that stay in their columns join the
// neighbourhood in one code, so that what both tell is not counted twice.
constexpr int columnBits = 2;
constexpr int contextBits = neighbourBits + columnBits;
constexpr int contexts = 1 << contextBits;
constexpr int deepest = 4; // linesUp's last

double lgammaTable(double offset, int n) {
    static constexpr int size = (1 << 18) + 2;
    static const std::vector<double> half = [] {
        std::vector<double> t(size);
        for (std::size_t k = 0; k < t.size(); ++k) t[k] = std::lgamma(static_cast<double>(k) + 0.5);
        return t;
    }();
    static const std::vector<double> whole = [] {
        std::vector<double> t(size);
        for (std::size_t k = 0; k < t.size(); ++k) t[k] = std::lgamma(static_cast<double>(k) + 1);
        return t;
    }();
    if (n < size)
        return offset == 0.5 ? half[static_cast<std::size_t>(n)]
                             : whole[static_cast<std::size_t>(n)];
    return std::lgamma(n + offset);
}

// The bits the Krichevsky-Trofimov estimator takes for n0 zeros and n1 ones in any order: a
// code that learns a share as it goes and is never far from the best fixed share (half a bit
// per doubling of the count).
double ktBits(int n0, int n1) {
    if (n0 + n1 == 0) return 0;
    static const double logPi = std::log(std::numbers::pi);
    const double nats =
        lgammaTable(0.5, n0) + lgammaTable(0.5, n1) - lgammaTable(1, n0 + n1) - logPi;
    return -nats / std::numbers::ln2;
}

// The same for `k` symbols (the Dirichlet estimator with one half for each).
double dirichletBits(const int* n, int k) {
    int total = 0;
    double nats = 0;
    for (int s = 0; s < k; ++s) {
        total += n[s];
        nats += lgammaTable(0.5, n[s]) - std::lgamma(0.5);
    }
    nats -= std::lgamma(total + k * 0.5) - std::lgamma(k * 0.5);
    return -nats / std::numbers::ln2;
}

using Counts = std::vector<std::array<int, 2>>;

// The bits under the part of the neighbourhood that `keep` selects (a mask over the context
// bits): the counts of the contexts that agree on those bits are merged.
double maskedBits(const Counts& full, const std::vector<unsigned>& used, unsigned keep) {
    // One table for every call of a thread, left empty again: the scan codes dozens of widths,
    // each under several neighbourhoods, and a stretch meets few of the contexts.
    thread_local Counts merged(contexts, {0, 0});
    thread_local std::vector<unsigned> touched;
    touched.clear();
    for (unsigned c : used) {
        auto& m = merged[c & keep];
        if (m[0] + m[1] == 0) touched.push_back(c & keep);
        m[0] += full[c][0];
        m[1] += full[c][1];
    }
    double bits = 0;
    for (unsigned c : touched) {
        bits += ktBits(merged[c][0], merged[c][1]);
        merged[c] = {0, 0};
    }
    return bits;
}

constexpr unsigned bitsOf(int from, int count) {
    return ((1u << count) - 1) << from;
}
// Context bit layout: 0..2 the cells 1..3 before (the nearest lowest); then three bits for
// each line up, its middle bit straight above.
constexpr unsigned before2 = bitsOf(0, 2);
constexpr unsigned before4 = bitsOf(0, 4);
constexpr unsigned above = bitsOf(sameLine, span);
constexpr unsigned middles =
    (2u << sameLine) | (2u << (sameLine + span)) | (2u << (sameLine + 2 * span));
constexpr unsigned columnClass = bitsOf(neighbourBits, columnBits);
// The neighbourhoods tried, small to whole, for data of every length, each with and without
// the column's class; the line alone first.
constexpr std::array<unsigned, 6> withLines{before2 | above,
                                            before4 | above | middles,
                                            bitsOf(0, neighbourBits),
                                            before2 | above | columnClass,
                                            before4 | above | middles | columnClass,
                                            bitsOf(0, contextBits)};
constexpr std::array<unsigned, 3> lineAlone{0u, before2, before4};
// Naming the neighbourhood that was best costs its number among all tried.
const double choiceBits = std::log2(static_cast<double>(withLines.size()));

// The grey of eight cells, 0 .. 8, and in five steps as a context.
constexpr int greyCells = 8;
int greyStep(int ones) {
    return ones <= 1 ? 0 : ones <= 3 ? 1 : ones == 4 ? 2 : ones <= 6 ? 3 : 4;
}

// The class of a column that held n0 zeros and n1 ones so far.
unsigned columnOf(const std::array<int, 2>& n) {
    const int all = n[0] + n[1];
    const unsigned c = all < 2 ? 0u : 4 * n[1] < all ? 1u : 4 * n[1] > 3 * all ? 2u : 3u;
    return c << neighbourBits;
}

} // namespace

CodedStretch codedStretch(const std::uint8_t* codes, int first, int count, int before) {
    CodedStretch s;
    s.before = before;
    s.count = count;
    s.bits.assign(static_cast<std::size_t>(before + count), 0);
    const int from = std::max(0, first - before);
    for (int k = from; k < first + count; ++k)
        s.bits[static_cast<std::size_t>(k - first + before)] = codes[k] == codeOne ? 1 : 0;
    return s;
}

int lookBack(int width) {
    return 16 * width + greyCells + reach;
}

double LineCode::lineSaving() const {
    return alone - lines - choiceBits;
}

double LineCode::beyondChance(int count) const {
    // Each count learns its share for at most half a bit per doubling of its cells, and a bit.
    const double perCount = 0.5 * std::log2(std::max(2, count)) + 1;
    return std::max(lineSaving() - aloneContexts * perCount, columnSaving() - perCount) - 1;
}

LineCode lineCode(const CodedStretch& s, int width) {
    Counts counts(contexts, {0, 0});
    std::vector<std::array<int, 2>> column(static_cast<std::size_t>(width), {0, 0});
    const std::uint8_t* b = s.bits.data();
    const int first = s.before;
    const int end = s.before + s.count;
    int col = 0;
    if (width > reach && first >= deepest * width + reach) {
        // Sliding windows: each step shifts the next cell into each part of the neighbourhood.
        unsigned r0 = 0;
        std::array<unsigned, linesUp.size()> r{};
        for (int d = sameLine; d >= 1; --d) r0 = (r0 << 1) | b[first - d];
        for (std::size_t u = 0; u < linesUp.size(); ++u)
            for (int d = -reach; d <= reach; ++d)
                r[u] = (r[u] << 1) | b[first - linesUp[u] * width + d];
        constexpr unsigned spanMask = (1u << span) - 1;
        for (int i = first; i < end; ++i) {
            auto& here = column[static_cast<std::size_t>(col)];
            const unsigned ctx = r0 | (r[0] << sameLine) | (r[1] << (sameLine + span)) |
                                 (r[2] << (sameLine + 2 * span)) | columnOf(here);
            const std::uint8_t v = b[i];
            ++counts[ctx][v];
            ++column[static_cast<std::size_t>(col)][v];
            if (++col == width) col = 0;
            r0 = ((r0 << 1) | v) & ((1u << sameLine) - 1);
            for (std::size_t u = 0; u < linesUp.size(); ++u)
                r[u] = ((r[u] << 1) | b[i - linesUp[u] * width + reach + 1]) & spanMask;
        }
    } else {
        // Near the start of short data: cells before the first read as zeros, and a cell of a
        // line above that lies at or beyond the cell itself as the cell just before.
        auto at = [&](int i, int back) { return i - back >= 0 ? b[i - back] : std::uint8_t{0}; };
        for (int i = first; i < end; ++i) {
            unsigned ctx = 0;
            int bit = 0;
            for (int d = 1; d <= sameLine; ++d) ctx |= static_cast<unsigned>(at(i, d)) << bit++;
            for (int up : linesUp)
                for (int d = -reach; d <= reach; ++d)
                    ctx |= static_cast<unsigned>(at(i, std::max(1, up * width - d))) << bit++;
            ctx |= columnOf(column[static_cast<std::size_t>(col)]);
            const std::uint8_t v = b[i];
            ++counts[ctx][v];
            ++column[static_cast<std::size_t>(col)][v];
            if (++col == width) col = 0;
        }
    }
    LineCode c;
    std::vector<unsigned> used;
    for (unsigned k = 0; k < contexts; ++k)
        if (counts[k][0] + counts[k][1] > 0) used.push_back(k);
    c.lines = maskedBits(counts, used, withLines[0]);
    for (unsigned m : withLines) c.lines = std::min(c.lines, maskedBits(counts, used, m));
    c.alone = maskedBits(counts, used, lineAlone[0]);
    c.order0 = c.alone;
    for (unsigned m : lineAlone)
        if (const double bits = maskedBits(counts, used, m); bits < c.alone) {
            c.alone = bits;
            c.aloneContexts = 1 << std::popcount(m);
        }
    for (const auto& n : column) c.columns += ktBits(n[0], n[1]);
    return c;
}

double alignment(const CodedStretch& s, int width) {
    const std::uint8_t* b = s.bits.data();
    const int first = s.before;
    const int end = s.before + s.count;
    // The columns four cells wide against one count for all.
    constexpr int band = 4;
    std::vector<std::array<int, 2>> columns(static_cast<std::size_t>(width / band + 1), {0, 0});
    std::array<int, 2> all{0, 0};
    int col = 0;
    for (int i = first; i < end; ++i) {
        ++columns[static_cast<std::size_t>(col / band)][b[i]];
        ++all[b[i]];
        if (++col == width) col = 0;
    }
    double saved = ktBits(all[0], all[1]);
    for (const auto& n : columns) saved -= ktBits(n[0], n[1]);
    // The grey of each eight cells, given the grey of the eight before, against the same with
    // the grey `up` lines up as well.
    auto grey = [&](int i) {
        if (i < 0) return 0;
        int ones = 0;
        for (int j = 0; j < greyCells; ++j) ones += b[i + j];
        return ones;
    };
    constexpr int steps = 5, greys = greyCells + 1;
    for (int up : {4, 8, 16}) {
        std::vector<int> alone(steps * greys, 0), lined(steps * steps * greys, 0);
        for (int i = first; i + greyCells <= end; i += greyCells) {
            const int g = grey(i);
            const int before = greyStep(grey(i - greyCells));
            ++alone[static_cast<std::size_t>(before * greys + g)];
            const int above = i - up * width >= 0 ? greyStep(grey(i - up * width)) : 0;
            ++lined[static_cast<std::size_t>((before * steps + above) * greys + g)];
        }
        for (int c = 0; c < steps; ++c)
            saved += dirichletBits(&alone[static_cast<std::size_t>(c * greys)], greys);
        for (int c = 0; c < steps * steps; ++c)
            saved -= dirichletBits(&lined[static_cast<std::size_t>(c * greys)], greys);
    }
    return saved;
}

namespace {

// A header is looked for in this many cells at most, and the picture below it is read over at
// least four times as many, so that its counts are learnt before the header's cells come.
constexpr int longestHeader = 1 << 15;
constexpr int readBack = 1 << 17;

// The bits an adaptive count takes for the next cell `v` after n0 zeros and n1 ones (at most
// readBack cells in all): log2(n0 + n1 + 1) - log2(n_v + 1/2), from tables.
double nextBits(int n0, int n1, std::uint8_t v) {
    static const auto table = [](double offset) {
        std::vector<double> t(readBack + 2);
        for (std::size_t k = 0; k < t.size(); ++k)
            t[k] = std::log2(static_cast<double>(k) + offset);
        return t;
    };
    static const std::vector<double> whole = table(1), half = table(0.5);
    return whole[static_cast<std::size_t>(n0 + n1)] -
           half[static_cast<std::size_t>(v != 0 ? n1 : n0)];
}

} // namespace

int linesBegin(const std::uint8_t* codes, int count, int width, bool toTheEnd) {
    // The neighbourhood below: four cells after, three cells of each of the two lines below.
    constexpr int after = 4, below = 2;
    const int reachBelow = below * width + reach;
    const int end = std::min(count - reachBelow, readBack);
    const int last = std::min(longestHeader, end / 4);
    if (width < 2 || last < 1) return 0;
    // A picture that ends with the data ends with a whole line: its lines begin a whole number
    // of lines before the end. Lines that fill the data from their first cell leave no room
    // for a header.
    const int phase = toTheEnd ? count % width : 0;
    if (toTheEnd && phase == 0) return 0;
    auto bit = [&](int k) -> std::uint8_t { return codes[k] == codeOne ? 1 : 0; };
    // The picture's bits of the cells k .. end - 1, read backwards: each count learnt from
    // the cells after k and one and two lines below.
    std::vector<std::array<int, 2>> counts(1u << (after + below * span), {0, 0});
    std::vector<double> picture(static_cast<std::size_t>(end) + 1, 0);
    for (int k = end - 1; k >= 0; --k) {
        unsigned ctx = 0;
        for (int d = 1; d <= after; ++d) ctx = (ctx << 1) | bit(k + d);
        for (int up = 1; up <= below; ++up)
            for (int d = -reach; d <= reach; ++d) ctx = (ctx << 1) | bit(k + up * width + d);
        const std::uint8_t v = bit(k);
        auto& n = counts[ctx];
        picture[static_cast<std::size_t>(k)] =
            picture[static_cast<std::size_t>(k) + 1] + nextBits(n[0], n[1], v);
        ++n[v];
    }
    // The cells before h as a header: data of their own, under one count that learns from
    // them alone. Where the data end with the picture, h is one of the places a whole number
    // of lines before the end; otherwise any place, and a header is named only where it saves
    // more bits than naming one place among all costs.
    double header = 0;
    std::array<int, 2> n{0, 0};
    int best = 0;
    double shortest = toTheEnd ? std::numeric_limits<double>::infinity() : picture[0];
    int places = 0;
    for (int h = 1; h <= last; ++h) {
        const std::uint8_t v = bit(h - 1);
        header += nextBits(n[0], n[1], v);
        ++n[v];
        if (toTheEnd && h % width != phase) continue;
        ++places;
        if (const double bits = header + picture[static_cast<std::size_t>(h)]; bits < shortest) {
            shortest = bits;
            best = h;
        }
    }
    if (toTheEnd) return best;
    return picture[0] - shortest > std::log2(places + 1.0) ? best : 0;
}
