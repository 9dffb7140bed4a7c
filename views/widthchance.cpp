#include "views/widthchance.h"

#include "core/bitpack.h"
#include "views/widths.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace {

// How many pairs of the n codes w apart both hold the rarer symbol, for every width w up to
// widestWidth: the rare cells packed 64 to a word, a width a shift, an AND and a population
// count. The words behind the last code stay empty, so a pair that would reach past it never
// counts.
std::vector<int> rarePairs(const std::uint8_t* codes, int n, bool onesRare) {
    // The rare symbol's cells, one bit each, with spare words for the shifted reads below.
    std::vector<bitpack::Word> bits(static_cast<std::size_t>(n / 64 + 4), 0);
    bitpack::packEquals(codes, n, onesRare ? codeOne : codeZero, bits);
    std::vector<int> meet(static_cast<std::size_t>(widestWidth + 1), 0);
    for (int w = narrowestWidth; w <= widestWidth && w < n; ++w) {
        const auto skip = static_cast<std::size_t>(w / 64);
        const int r = w % 64;
        const auto words = static_cast<std::size_t>((n - w + 63) / 64);
        int count = 0;
        for (std::size_t q = 0; q < words; ++q) {
            const std::uint64_t on =
                r == 0 ? bits[q + skip] : (bits[q + skip] >> r) | (bits[q + skip + 1] << (64 - r));
            count += std::popcount(bits[q] & on);
        }
        meet[static_cast<std::size_t>(w)] = count;
    }
    return meet;
}

struct CountShape {
    double mean = 0, variance = 0, skew = 0;
};

// The number of the n - w pairs w apart that both hold one of `rare` cells placed at random
// among n: exact mean and variance (two pairs share a cell only where one begins at the
// other's end), and the skewness it has in a long stretch, which grows as the symbol gets
// rarer or the stretch shorter.
CountShape rarePairsShape(int n, int rare, int w) {
    const double N = n, K = rare, pairs = n - w;
    const double two = K * (K - 1) / (N * (N - 1));
    const double three = two * (K - 2) / (N - 2);
    const double four = three * (K - 3) / (N - 3);
    const double sharing = 2 * std::max(0.0, pairs - w);
    const double apart = pairs * (pairs - 1) - sharing;
    CountShape s;
    s.mean = pairs * two;
    s.variance = std::max(0.0, pairs * two * (1 - two) + sharing * (three - two * two) +
                                   apart * (four - two * two));
    const double p = K / N, q = 1 - p;
    if (s.variance > 0)
        s.skew = pairs * p * p * q * q * (q - p) * (q - p) / std::pow(s.variance, 1.5);
    return s;
}

// Up to this skewness the normal, bent by the Cornish-Fisher term, gives the count's tails to
// within a few per cent where p matters; beyond it (a rare symbol, a short stretch) a
// binomial with the same mean and variance does, since the count is then a few chance
// meetings of the rare cells.
constexpr double mildSkew = 0.12;

// P(X >= c) or, for !upper, P(X <= c) for a whole-number count X of this shape. The normal
// serves as well where no binomial has the count's variance.
double countTail(double c, const CountShape& s, bool upper) {
    if (s.skew <= mildSkew || s.variance >= s.mean) {
        const double sd = std::sqrt(s.variance);
        double z = (upper ? c - 0.5 - s.mean : c + 0.5 - s.mean) / sd;
        // Beyond 3 / skew the expansion would turn back; the tail there is far below .0001.
        if (s.skew > 0) z = std::min(z, 3 / s.skew);
        const double bent = z - s.skew / 6 * (z * z - 1);
        return 0.5 * std::erfc((upper ? bent : -bent) / std::numbers::sqrt2);
    }
    // N tries with chance r each: variance mean (1 - r), N rounded so that the mean stays.
    // A handful of rare cells can line up into more meetings than N (three cells w apart
    // meet twice): such a count gets the tail of the binomial of the same mean that just
    // reaches it, never 0.
    if (c < 0) return upper ? 1 : 0;
    int N = std::max(1, static_cast<int>(std::lround(s.mean * s.mean / (s.mean - s.variance))));
    if (c > N) {
        if (!upper) return 1;
        N = static_cast<int>(c);
    }
    const double r = std::min(1 - 1e-12, s.mean / N);
    const int j0 = static_cast<int>(c);
    const double odds = r / (1 - r);
    double term = binomialPmf(N, j0, r), sum = 0;
    if (upper) {
        for (int j = j0; j <= N && term > 0; ++j) {
            sum += term;
            if (j > s.mean && term < sum * 1e-17) break;
            term *= static_cast<double>(N - j) / (j + 1) * odds;
        }
    } else {
        for (int j = j0; j >= 0 && term > 0; --j) {
            sum += term;
            if (j < s.mean && term < sum * 1e-17) break;
            term *= j / (static_cast<double>(N - j + 1) * odds);
        }
    }
    return std::min(1.0, sum);
}

// Two-sided: the counts at least as far from the mean on either side. A rare symbol cannot
// meet much less often than expected, so there the far side adds nothing.
double rarePairsP(int count, const CountShape& s) {
    if (s.variance <= 1e-12) return std::abs(count - s.mean) < 0.5 ? 1 : 0;
    const double off = count - s.mean;
    if (off == 0) return 1;
    const double high = off > 0 ? count : std::ceil(s.mean - off);
    const double low = off > 0 ? std::floor(s.mean - off) : count;
    const double p = countTail(high, s, true) + (low >= 0 ? countTail(low, s, false) : 0);
    return std::clamp(p, 0.0, 1.0);
}

} // namespace

WidthChance widthChance(const Cells& cells, int start) {
    start = std::clamp(start, 0, lastCell);
    return widthChance(cells.data() + start, cellCount - start);
}

WidthChance widthChance(const std::uint8_t* codes, int count) {
    WidthChance c;
    const int n = std::clamp(count, 0, mostScanned);
    const int ones = countOnes(codes, n);
    const bool onesRare = 2 * ones <= n;
    const int rare = onesRare ? ones : n - ones;
    if (n < 2 * narrowestWidth) {
        c.silence = Silence::fewCells;
        return c;
    }
    if (rare == 0) {
        c.silence = Silence::oneSymbol;
        return c;
    }
    const std::vector<int> meet = rarePairs(codes, n, onesRare);
    // Each pair of cells is compared at one width only, so under chance the widths' counts
    // are uncorrelated, multiples included; they hang together only weakly (three rare cells
    // w, v and w + v apart count at all three widths). So the smallest p is corrected as that
    // of independent tests. Of random sequences with 20, 50 or 80 % ones, 4.6 % then fall
    // below .05 from cell 0, about 4 % from cell 3000; fewer in shorter stretches and with
    // rarer symbols, whose counts cannot fall far below their mean. The moments are exact for
    // any length, so a file's 2 Mbit are weighed the same way.
    double smallest = 1;
    for (int w = narrowestWidth; w <= widestWidth && n >= 2 * w; ++w) {
        ++c.widths;
        const double p = rarePairsP(meet[static_cast<std::size_t>(w)], rarePairsShape(n, rare, w));
        if (c.width == 0 || p < smallest) {
            smallest = p;
            c.width = w;
        }
    }
    c.largest = tailToZ(smallest);
    c.p = smallestOfP(smallest, c.widths);
    return c;
}

double widthSpread(int cells, int ones, int width) {
    if (cells < 4 || width < 1 || width >= cells) return 0;
    const double n = cells, K = ones, M = cells - ones, pairs = cells - width;
    // Chance that the cells of one pair agree, that three cells in a row one line apart all
    // agree, and that two pairs without a common cell both agree.
    const double two = (K * (K - 1) + M * (M - 1)) / (n * (n - 1));
    const double three = (K * (K - 1) * (K - 2) + M * (M - 1) * (M - 2)) / (n * (n - 1) * (n - 2));
    const double four = (K * (K - 1) * (K - 2) * (K - 3) + M * (M - 1) * (M - 2) * (M - 3) +
                         2 * K * (K - 1) * M * (M - 1)) /
                        (n * (n - 1) * (n - 2) * (n - 3));
    const double sharing = 2 * std::max(0.0, pairs - width);
    const double apart = pairs * (pairs - 1) - sharing;
    const double variance =
        pairs * two * (1 - two) + sharing * (three - two * two) + apart * (four - two * two);
    return std::sqrt(std::max(0.0, variance)) / pairs;
}

std::vector<ChanceLine> widthMarks(const WidthScan& scan, const WidthChartScale& scale) {
    std::vector<ChanceLine> marks;
    // The widths the chart draws: at x, this spread.
    std::vector<std::pair<float, double>> drawn;
    for (const WidthScore& g : scan.scores)
        if (g.twoLines)
            drawn.emplace_back(widthChartX(g.width),
                               widthSpread(scan.cellCount, scan.ones, g.width));
    if (drawn.empty()) return marks;
    auto y = [&](double share) {
        return std::clamp(widthChartY(scale, share), 0.0f, scale.height);
    };
    // From the left edge of the first width's unit to the right edge of the last one's.
    const float left = drawn.front().first - 0.5f;
    const float right = drawn.back().first + 0.5f;
    const double expected = scan.scores.front().expectation;
    marks.push_back({left, y(expected), right, y(expected)});
    if (scan.ones == 0 || scan.ones == scan.cellCount) return marks; // nothing can stray
    marks.reserve(2 * drawn.size() + 3);
    for (double side : {2.0, -2.0}) {
        auto at = [&](std::size_t k) { return y(expected + side * drawn[k].second); };
        marks.push_back({left, at(0), drawn.front().first, at(0)});
        for (std::size_t k = 1; k < drawn.size(); ++k)
            marks.push_back({drawn[k - 1].first, at(k - 1), drawn[k].first, at(k)});
        const std::size_t last = drawn.size() - 1;
        marks.push_back({drawn.back().first, at(last), right, at(last)});
    }
    return marks;
}
