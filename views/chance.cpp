#include "views/chance.h"

#include "core/numtext.h"
#include "views/autocorrelation.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "views/widths.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace {

// ---- numbers ----

// The regularized upper incomplete gamma function Q(a, x): the chi-square tail.
double upperGamma(double a, double x) {
    if (x <= 0) return 1;
    const double lead = a * std::log(x) - x - std::lgamma(a);
    if (x < a + 1) {
        // The series of the lower part.
        double term = 1 / a, sum = term;
        for (int k = 1; k < 1000; ++k) {
            term *= x / (a + k);
            sum += term;
            if (term < sum * 1e-16) break;
        }
        return std::max(0.0, 1 - sum * std::exp(lead));
    }
    // The continued fraction of the upper part (modified Lentz).
    constexpr double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int k = 1; k < 1000; ++k) {
        const double an = -k * (k - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < 1e-16) break;
    }
    return std::min(1.0, std::exp(lead) * h);
}

// e^x for x <= 0, worked out here: the table below takes thousands of them per command, and
// the library's own may pay for a switch of the processor's vector state on every call.
double expOfNegative(double x) {
    if (x < -745) return 0;
    constexpr double ln2High = 0.693147180369123816490, ln2Low = 1.90821492927058770002e-10;
    const double k = std::nearbyint(x / std::numbers::ln2);
    const double r = (x - k * ln2High) - k * ln2Low; // |r| <= ln 2 / 2
    double term = 1, sum = 1;
    for (int j = 1; j <= 14; ++j) {
        term *= r / j;
        sum += term;
    }
    // Times 2^k, in two steps where 2^k alone would be below the smallest normal number.
    auto twoTo = [](int e) {
        return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
    };
    const int e = static_cast<int>(k);
    return e >= -1022 ? sum * twoTo(e) : sum * twoTo(e + 600) * twoTo(-600);
}

// P(X < -t, Y < -t) for standard normals X, Y with correlation rho is Phi(-t)^2 plus the
// integral of their density over the correlation from 0 to rho, which in the angle
// u = asin(rho) is the integral of exp(-t^2 / (1 + sin u)) / (2 pi). It is tabulated once per
// t, for rho from 0 to 1 and from 0 to -1, over v = sqrt(1 - |rho|), in which it is smooth
// right up to rho = 1, so a pair of tests needs no more than a square root.
class Corners {
  public:
    explicit Corners(double t) : tail_(0.5 * std::erfc(t / std::numbers::sqrt2)) {
        const Grid& g = grid();
        for (int side = 0; side < 2; ++side) {
            // side 0: rho >= 0, sin u rising to 1; side 1: rho <= 0, sin u falling to -1.
            auto f = [&](double sine) {
                const double rise = side == 0 ? 1 + sine : 1 - sine;
                return rise > 0 ? expOfNegative(-t * t / rise) : 0.0;
            };
            auto& integral = integral_[static_cast<std::size_t>(side)];
            auto& slope = slope_[static_cast<std::size_t>(side)];
            integral[0] = 0;
            for (int j = 0; j <= steps; ++j) {
                const auto k = static_cast<std::size_t>(j);
                // d/dv of the integral: the integrand times du/dv = -2 / sqrt(2 - v^2).
                slope[k] = f(g.sine[k]) * g.angleSlope[k];
                if (j == 0) continue;
                integral[k] = integral[k - 1] +
                              (g.angle[k] - g.angle[k - 1]) / 6 *
                                  (f(g.sine[k - 1]) + 4 * f(g.middleSine[k]) + f(g.sine[k]));
            }
        }
    }

    // Chance that at least one of the two reaches |t|.
    double eitherBeyond(double rho) const {
        rho = std::clamp(rho, -1.0, 1.0);
        const double one = 2 * tail_;
        const double both = 2 * (lower(rho) + lower(-rho));
        return std::clamp(2 * one - both, one, 1.0);
    }

  private:
    static constexpr int steps = 256;
    struct Grid {
        // At v = j / steps: u = asin(1 - v^2) (from pi/2 down to 0), sin u and du/dv; and
        // sin u half way in u to the node before.
        std::array<double, steps + 1> angle{}, sine{}, angleSlope{}, middleSine{};
    };
    static const Grid& grid() {
        static const Grid g = [] {
            Grid r;
            for (int j = 0; j <= steps; ++j) {
                const auto k = static_cast<std::size_t>(j);
                const double v = static_cast<double>(j) / steps;
                r.sine[k] = 1 - v * v;
                r.angle[k] = std::asin(r.sine[k]);
                r.angleSlope[k] = -2 / std::sqrt(2 - v * v);
                if (j > 0) r.middleSine[k] = std::sin((r.angle[k] + r.angle[k - 1]) / 2);
            }
            return r;
        }();
        return g;
    }

    double lower(double rho) const {
        const std::size_t side = rho >= 0 ? 0 : 1;
        const double x = std::sqrt(1 - std::abs(rho)) * steps;
        const int j = std::clamp(static_cast<int>(x), 0, steps - 1);
        const double s = x - j, s2 = s * s, s3 = s2 * s;
        const auto k = static_cast<std::size_t>(j);
        const auto& F = integral_[side];
        const auto& dF = slope_[side];
        constexpr double h = 1.0 / steps;
        // From u = pi/2 (v = 0) down to u = asin|rho|; the table runs the other way round.
        const double fromTop = (2 * s3 - 3 * s2 + 1) * F[k] + (s3 - 2 * s2 + s) * h * dF[k] +
                               (-2 * s3 + 3 * s2) * F[k + 1] + (s3 - s2) * h * dF[k + 1];
        // The integral from 0 to asin|rho| is the whole quarter less what lies above it; it
        // counts negatively for a negative rho.
        const double upToRho = -(F[steps] - fromTop);
        return tail_ * tail_ + (side == 0 ? upToRho : -upToRho) / (2 * std::numbers::pi);
    }

    double tail_;
    std::array<std::array<double, steps + 1>, 2> integral_{}, slope_{};
};

double binomialPmf(int m, int j, double r) {
    if (r <= 0) return j == 0 ? 1 : 0;
    if (r >= 1) return j == m ? 1 : 0;
    return std::exp(std::lgamma(m + 1.0) - std::lgamma(j + 1.0) - std::lgamma(m - j + 1.0) +
                    j * std::log(r) + (m - j) * std::log1p(-r));
}

// Two-sided p of a count against a distribution with this mean and variance: the normal
// with a continuity correction for large means, a Poisson (or, when the count scatters more,
// a negative binomial) of that mean for small ones.
double countP(double observed, double mean, double variance) {
    if (variance <= 1e-12) return std::abs(observed - mean) < 0.5 ? 1 : 0;
    if (mean >= 10) {
        const double z = (std::abs(observed - mean) - 0.5) / std::sqrt(variance);
        return z <= 0 ? 1 : normalTail(z);
    }
    // P(X = 0) and the ratio of successive probabilities.
    double p0, r = 0, q = 0;
    if (variance <= mean) {
        p0 = std::exp(-mean);
    } else {
        q = mean / variance; // negative binomial: r successes, success chance q
        r = mean * q / (1 - q);
        p0 = std::exp(r * std::log(q));
    }
    const int obs = static_cast<int>(std::lround(observed));
    double pk = p0, below = 0;
    for (int k = 0; k < obs; ++k) {
        below += pk;
        pk *= variance <= mean ? mean / (k + 1) : (r + k) * (1 - q) / (k + 1);
    }
    const double atMost = below + pk;
    const double atLeast = 1 - below;
    return std::clamp(2 * std::min(atMost, atLeast), 0.0, 1.0);
}

// The z whose two-sided tail is p.
double tailToZ(double p) {
    if (p >= 1) return 0;
    if (p <= 0) return 40;
    // Newton's steps on the tail from a start above the answer; the tail is convex there.
    double z = std::sqrt(-2 * std::log(p / 2));
    for (int k = 0; k < 50; ++k) {
        const double f = normalTail(z) - p;
        const double slope = -std::sqrt(2 / std::numbers::pi) * std::exp(-z * z / 2);
        if (slope == 0) break;
        const double next = std::max(0.0, z - f / slope);
        if (std::abs(next - z) < 1e-12 * std::max(1.0, z)) return next;
        z = next;
    }
    return z;
}

// Two-sided p of a whole-number count against a normal of this mean and sd: the counts at
// least as far from the mean on either side, each tail taken from the half-way point to the
// next count nearer the mean.
double wholeCountP(double count, double mean, double sd) {
    const double off = count - mean;
    if (off == 0) return 1;
    const double far = std::abs(off);
    // Whole counts on the other side that lie at least as far out.
    const double mirror = off > 0 ? std::floor(mean - far) : std::ceil(mean + far);
    const double near = far - 0.5;
    const double other = std::abs(mirror - mean) - 0.5;
    const double p = 0.5 * (near > 0 ? normalTail(near / sd) : 2 - normalTail(near / sd)) +
                     0.5 * (other > 0 ? normalTail(other / sd) : 2 - normalTail(other / sd));
    return std::clamp(p, 0.0, 1.0);
}

// ---- the random stretches of the text temperature ----

// A generator of its own for the simulations (xoshiro256**), seeded by splitmix64.
class Stream {
  public:
    explicit Stream(std::uint64_t seed) {
        for (auto& s : s_) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            s = z ^ (z >> 31);
        }
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::array<std::uint64_t, 4> s_{};
};

// 64 cells at a time, each a one with chance share / 65536: from the last binary digit of
// the share to the first, a one ORs in a fresh random word and a zero ANDs one in. Digits
// below the lowest one cost nothing and are skipped.
std::uint64_t randomWord(Stream& g, std::uint32_t share) {
    if (share >= 65536) return ~std::uint64_t{0};
    std::uint64_t w = 0;
    for (int b = std::countr_zero(share | 0x10000U); b < 16; ++b)
        w = (share >> b & 1U) ? (w | g.next()) : (w & g.next());
    return w;
}

// A random stretch of `cells` cells with exactly `ones` ones: independent cells first, then
// surplus ones (or zeros) turned over at random places, which leaves every arrangement of
// that many ones equally likely.
void randomStretch(Stream& g, int cells, int ones, std::vector<std::uint64_t>& bits) {
    const int words = (cells + 63) / 64;
    bits.assign(static_cast<std::size_t>(words), 0);
    const auto share =
        static_cast<std::uint32_t>(std::lround(static_cast<double>(ones) / cells * 65536.0));
    int have = 0;
    for (int w = 0; w < words; ++w) {
        std::uint64_t word = randomWord(g, share);
        const int valid = std::min(64, cells - 64 * w);
        if (valid < 64) word &= (std::uint64_t{1} << valid) - 1;
        bits[static_cast<std::size_t>(w)] = word;
        have += std::popcount(word);
    }
    const bool tooMany = have > ones;
    for (int surplus = std::abs(have - ones); surplus > 0;) {
        const auto i = static_cast<int>((g.next() >> 32) * static_cast<std::uint64_t>(cells) >> 32);
        std::uint64_t& word = bits[static_cast<std::size_t>(i / 64)];
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (((word & bit) != 0) == tooMany) {
            word ^= bit;
            --surplus;
        }
    }
}

// Closed runs of a stretch, counted as the run-length view counts them.
void closedRuns(const std::vector<std::uint64_t>& bits, int cells, RunTable& table,
                int& maxLength) {
    // Whole-number counts while counting: a float sum would wait on the one before it.
    std::array<std::array<int, 2>, runRows> count{};
    int longest = 0;
    int last = 0;            // where the run in hand began
    std::uint64_t carry = 0; // the last cell of the previous word
    for (std::size_t w = 0; w < bits.size(); ++w) {
        const std::uint64_t word = bits[w];
        const std::uint64_t before = (word << 1) | carry;
        std::uint64_t change = word ^ before;
        if (w == 0) change &= ~std::uint64_t{1}; // cell 0 has nothing before it
        const int valid = std::min(64, cells - 64 * static_cast<int>(w));
        if (valid < 64) change &= (std::uint64_t{1} << valid) - 1;
        const int base = 64 * static_cast<int>(w);
        while (change != 0) {
            const int bit = std::countr_zero(change);
            const int i = base + bit;
            const int length = std::min(i - last, longestCounted);
            ++count[static_cast<std::size_t>(length)][before >> bit & 1U];
            longest = std::max(longest, length);
            last = i;
            change &= change - 1;
        }
        carry = word >> 63;
    }
    for (auto& row : table) row = {0, 0};
    for (std::size_t L = 1; L <= static_cast<std::size_t>(longest); ++L)
        table[L] = {static_cast<float>(count[L][0]), static_cast<float>(count[L][1])};
    maxLength = longest;
}

// ---- the ring of the autocorrelation ----

int windowCellOf(int k) {
    return k > ringLength ? k - ringLength : k;
}

int ringCell(int m) {
    if (m > ringLength) m -= ringLength;
    if (m < 0) m += ringLength;
    return m;
}

// ---- the pattern on the ring ----

// For a distance d on the ring: how many cells that must hold a one at position s also must
// hold a one at position s + d, and so on for the other three combinations.
struct Overlap {
    int d = 0;
    int oneOne = 0, zeroZero = 0, oneZero = 0, zeroOne = 0;
};

// Every distance 1 .. 3999 at which two positions share a cell, with their overlaps.
std::vector<Overlap> overlapsOf(const std::vector<int>& one, const std::vector<int>& zero) {
    const std::size_t fixed = one.size() + zero.size();
    if (fixed * fixed > 4 * static_cast<std::size_t>(ringLength)) {
        // Many fixed characters: count into every distance at once.
        std::vector<Overlap> all(ringLength);
        auto add = [&](const std::vector<int>& a, const std::vector<int>& b, int Overlap::*field) {
            for (int x : a)
                for (int y : b)
                    ++(all[static_cast<std::size_t>(((x - y) % ringLength + ringLength) %
                                                    ringLength)].*
                       field);
        };
        add(one, one, &Overlap::oneOne);
        add(zero, zero, &Overlap::zeroZero);
        add(one, zero, &Overlap::oneZero);
        add(zero, one, &Overlap::zeroOne);
        std::vector<Overlap> list;
        for (int d = 1; d < ringLength; ++d) {
            Overlap o = all[static_cast<std::size_t>(d)];
            if (o.oneOne + o.zeroZero + o.oneZero + o.zeroOne == 0) continue;
            o.d = d;
            list.push_back(o);
        }
        return list;
    }
    // Few: (d, which) for every pair of offsets, which 0 one-one, 1 zero-zero, 2 one-zero,
    // 3 zero-one, sorted by distance.
    std::vector<std::pair<int, int>> apart;
    apart.reserve((one.size() + zero.size()) * (one.size() + zero.size()));
    auto add = [&](const std::vector<int>& a, const std::vector<int>& b, int which) {
        for (int x : a)
            for (int y : b) {
                const int d = ((x - y) % ringLength + ringLength) % ringLength;
                if (d != 0) apart.emplace_back(d, which);
            }
    };
    add(one, one, 0);
    add(zero, zero, 1);
    add(one, zero, 2);
    add(zero, one, 3);
    std::sort(apart.begin(), apart.end());
    std::vector<Overlap> list;
    for (const auto& [d, which] : apart) {
        if (list.empty() || list.back().d != d) list.push_back({d});
        Overlap& o = list.back();
        (which == 0 ? o.oneOne : which == 1 ? o.zeroZero : which == 2 ? o.oneZero : o.zeroOne) += 1;
    }
    return list;
}

struct CountMoments {
    double mean = 0, variance = 0;
};

// Full agreement at the 4000 positions: `one` the offsets that must hold a one, `zero` those
// that must hold a zero; the variance is taken for a ring with its share of ones fixed.
CountMoments fullMatches(std::size_t oneCount, std::size_t zeroCount,
                         const std::vector<Overlap>* overlaps, double p) {
    const double q = 1 - p;
    const auto a = static_cast<double>(oneCount), b = static_cast<double>(zeroCount);
    const double match = std::pow(p, a) * std::pow(q, b);
    CountMoments m;
    m.mean = ringLength * match;
    if (match <= 0) return m;
    if (!overlaps) {
        // Too rare to be met twice: the count is as good as a Poisson count.
        m.variance = m.mean;
        return m;
    }
    // Positions that share no cell agree independently of each other; those that do agree
    // fully together unless one wants a one where the other wants a zero, and the cells they
    // share count once.
    double sum = match * (1 - match);
    for (const Overlap& o : *overlaps) {
        double both = 0;
        if (o.oneZero == 0 && o.zeroOne == 0)
            both = std::pow(p, 2 * a - o.oneOne) * std::pow(q, 2 * b - o.zeroZero);
        sum += both - match * match;
    }
    m.variance = ringLength * sum;
    // The share of ones is the ring's own: take out what the count follows of it.
    if (p > 0 && q > 0) {
        const double cov = ringLength * match * (a * q - b * p);
        m.variance -= cov * cov / (ringLength * p * q);
    }
    m.variance = std::max(0.0, m.variance);
    return m;
}

} // namespace

// ---- p-values ----

double normalTail(double z) {
    return std::erfc(std::abs(z) / std::numbers::sqrt2);
}

double chiSquareTail(double x, int df) {
    if (df < 1) return 1;
    return upperGamma(df / 2.0, x / 2);
}

double largestDeviationP(double t, int singles, std::span<const double> pairCorrelations) {
    t = std::abs(t);
    if (t == 0) return singles > 0 || !pairCorrelations.empty() ? 1 : 0;
    // Chance that no test reaches t, as a logarithm, so tiny chances keep their digits.
    constexpr double almostOne = 1 - 1e-16;
    double none = singles * std::log1p(-std::min(normalTail(t), almostOne));
    if (!pairCorrelations.empty()) {
        const Corners corners(t);
        for (double rho : pairCorrelations) {
            const double e = std::min(corners.eitherBeyond(rho), almostOne);
            // ln(1 - e) by its series where e is small, as it is for most pairs.
            none += e < 0.01 ? -e * (1 + e * (0.5 + e * (1.0 / 3 + e * (0.25 + e * 0.2))))
                             : std::log1p(-e);
        }
    }
    return std::clamp(-std::expm1(none), 0.0, 1.0);
}

double smallestOfP(double pMin, int m) {
    if (m <= 1) return std::clamp(pMin, 0.0, 1.0);
    return std::clamp(-std::expm1(m * std::log1p(-std::min(pMin, 1.0 - 1e-16))), 0.0, 1.0);
}

std::string chanceLine(double p) {
    if (p < 0.0001) return "Zufallsvergleich: p < .0001";
    return "Zufallsvergleich: p =" + numText(static_cast<float>(p));
}

// ---- the stretch ----

Share stretchShare(const Cells& cells, int start, int breite) {
    Share s;
    breite = std::min(breite, lastCell);
    if (start < 0 || start > breite) return s;
    s.cells = breite - start + 1;
    for (int i = start; i <= breite; ++i) s.ones += cells[static_cast<std::size_t>(i)] == codeOne;
    return s;
}

// ---- run lengths and change distances ----

ExpectedTable expectedRuns(int n, double p) {
    ExpectedTable e{};
    for (int s = 0; s <= 1; ++s) {
        const double ps = s == 1 ? p : 1 - p; // chance of the run's own symbol
        const double other = 1 - ps;
        double power = 1; // ps^L
        for (int L = 1; L <= n - 1; ++L) {
            power *= ps;
            // Far below any count that shows; the rest would only crawl through denormals.
            if (power < 1e-300) break;
            // A run of L at the first cell, closed by the other symbol; or one of the n - 1 - L
            // runs further on, the other symbol on both sides.
            const double count = power * other * (1 + (n - 1 - L) * other);
            e[static_cast<std::size_t>(std::min(L, longestCounted))][static_cast<std::size_t>(s)] +=
                count;
        }
    }
    return e;
}

ExpectedTable expectedChanges(int n, double p) {
    ExpectedTable e{};
    for (int kind = 0; kind <= 1; ++kind) {
        // A "1->0" change ends a run of ones; a "0->1" change a run of zeros. `a` is the chance
        // of the symbol before the change, `b` of the one after it.
        const double a = kind == 1 ? p : 1 - p;
        const double b = 1 - a;
        double aPow = 1, bPow = 1; // a^D, b^D
        std::vector<double> bPowers(static_cast<std::size_t>(std::max(n, 1)), 1.0);
        // Powers too small to matter are 0: denormal numbers would only slow the loop down.
        for (std::size_t j = 1; j < bPowers.size(); ++j)
            bPowers[j] = bPowers[j - 1] < 1e-300 ? 0 : bPowers[j - 1] * b;
        for (int D = 1; D <= n - 1; ++D) {
            aPow *= a;
            bPow *= b;
            double count = 0;
            // The stretch begins with the symbol before the change: its first run, D long.
            count += aPow * b;
            // It begins with the other symbol: the second run, D long, after a first run of
            // any length up to n - 1 - D.
            const int J = n - 1 - D;
            if (J >= 1 && b > 0)
                count += (a > 0 ? aPow / a : (D == 1 ? 1 : 0)) * b * b *
                         (1 - bPowers[static_cast<std::size_t>(J)]);
            // Any later change: the run of the other symbol and its own run, D + 1 cells
            // between two like changes, the previous one no earlier than the second cell.
            const int places = n - D - 2;
            if (places >= 1) {
                // The D ways to split D + 1 cells into two runs: sum of b^i a^(D+1-i).
                double split;
                if (std::abs(a - b) < 1e-12)
                    split = D * std::pow(a, D + 1);
                else
                    split = a * b * (aPow - bPow) / (a - b);
                count += places * a * b * split;
            }
            if (aPow < 1e-300 && bPow < 1e-300) break;
            e[static_cast<std::size_t>(std::min(D, longestCounted))]
             [static_cast<std::size_t>(kind)] += count;
        }
    }
    return e;
}

namespace {

// Pearson's chi-square of column s over the lengths as shares of the counts of that column,
// lengths gathered into bins of at least five expected counts (a long tail makes one bin),
// less the part along which a different share of ones would move the expected shares. Under
// chance it is a chi-square with two degrees of freedom less than there are bins.
double shapeChanceP(const RunTable& observed, std::size_t s, const ExpectedTable& expected,
                    const ExpectedTable& above, const ExpectedTable& below, double h) {
    auto total = [s](const auto& table) {
        double sum = 0;
        for (std::size_t L = 1; L < runRows; ++L) sum += table[L][s];
        return sum;
    };
    const double seen = total(observed), wanted = total(expected);
    if (seen <= 0 || wanted <= 0) return 1;
    const double up = total(above), down = total(below);
    const bool moves = h > 0 && up > 0 && down > 0;
    std::vector<double> residual, direction;
    double tail = wanted, e = 0, o = 0, slope = 0;
    for (std::size_t L = 1; L < runRows; ++L) {
        e += expected[L][s] / wanted * seen;
        o += observed[L][s];
        if (moves) slope += (above[L][s] / up - below[L][s] / down) / (2 * h) * seen;
        tail -= expected[L][s];
        const bool last = L + 1 == runRows;
        if ((e >= 5 && tail / wanted * seen >= 5) || (last && e > 0)) {
            residual.push_back((o - e) / std::sqrt(e));
            direction.push_back(slope / std::sqrt(e));
            e = o = slope = 0;
        }
    }
    double chi = 0, along = 0, length = 0;
    for (std::size_t k = 0; k < residual.size(); ++k) {
        chi += residual[k] * residual[k];
        along += residual[k] * direction[k];
        length += direction[k] * direction[k];
    }
    int df = static_cast<int>(residual.size()) - 1;
    if (length > 1e-12 && df > 1) {
        chi -= along * along / length;
        --df;
    }
    return chiSquareTail(chi, df);
}

// The step for the expected shares' change with the share of ones.
double shareStep(double p) {
    return std::min({1e-4, p / 2, (1 - p) / 2});
}

} // namespace

double runsChanceP(const RunTable& observed, int cells, int ones) {
    if (cells < 2) return 1;
    const double p = static_cast<double>(ones) / cells;
    const double h = shareStep(p);
    const ExpectedTable expected = expectedRuns(cells, p);
    const ExpectedTable above = expectedRuns(cells, p + h), below = expectedRuns(cells, p - h);
    // How many runs close: all runs but the open last one. For an arrangement of this many
    // ones at random the number of runs has Wald and Wolfowitz's mean and variance.
    double runs = 0;
    for (std::size_t L = 1; L < runRows; ++L) runs += observed[L][0] + observed[L][1];
    const double n = cells, k1 = ones, k0 = cells - ones;
    const double mean = 2 * k1 * k0 / n; // 1 + 2 k1 k0 / n runs, less the open one
    const double variance = 2 * k1 * k0 * (2 * k1 * k0 - n) / (n * n * (n - 1));
    const double pCount = countP(runs, mean, std::max(0.0, variance));
    const double pOnes = shapeChanceP(observed, 1, expected, above, below, h);
    const double pZeros = shapeChanceP(observed, 0, expected, above, below, h);
    return smallestOfP(std::min({pCount, pOnes, pZeros}), 3);
}

double changesChanceP(const RunTable& observed, int cells, double p) {
    const double h = shareStep(p);
    const ExpectedTable expected = expectedChanges(cells, p);
    const ExpectedTable above = expectedChanges(cells, p + h),
                        below = expectedChanges(cells, p - h);
    const double pOneZero = shapeChanceP(observed, 1, expected, above, below, h);
    const double pZeroOne = shapeChanceP(observed, 0, expected, above, below, h);
    return smallestOfP(std::min(pOneZero, pZeroOne), 2);
}

std::vector<ChanceLine> histogramMarks(const ExpectedTable& expected, int maxLength,
                                       float topCount) {
    std::vector<ChanceLine> marks;
    maxLength = std::clamp(maxLength, 0, longestCounted);
    marks.reserve(static_cast<std::size_t>(2 * maxLength));
    for (int L = 1; L <= maxLength; ++L) {
        const auto& row = expected[static_cast<std::size_t>(L)];
        const auto y1 = static_cast<float>(std::max(0.0, topCount - row[1]));
        const auto y0 = static_cast<float>(std::max(0.0, topCount - row[0]));
        marks.push_back({static_cast<float>(L + 0.5), y1, static_cast<float>(L + 0.9), y1});
        marks.push_back({static_cast<float>(L + 0.9), y0, static_cast<float>(L + 1.1), y0});
    }
    return marks;
}

// ---- text temperature ----

const TemperatureChance* TemperatureChanceCache::find(int cells, int ones) const {
    const auto it = kept_.find({cells, ones});
    return it == kept_.end() ? nullptr : &it->second;
}

void TemperatureChanceCache::keep(int cells, int ones, TemperatureChance c) {
    if (kept_.size() >= 20000) kept_.clear();
    kept_[{cells, ones}] = c;
}

TemperatureChance temperatureChance(int cells, int ones, TemperatureChanceCache& cache) {
    if (const TemperatureChance* kept = cache.find(cells, ones)) return *kept;
    TemperatureChance c;
    if (cells >= 2 && ones > 0 && ones < cells) {
        Stream g((static_cast<std::uint64_t>(cells) << 32) ^ static_cast<std::uint64_t>(ones) ^
                 0x5A75FA11ULL);
        std::vector<std::uint64_t> bits;
        RunTable table{};
        double sum = 0, sumSquares = 0;
        for (int k = 0; k < temperatureSimulations; ++k) {
            int maxLength = 0;
            randomStretch(g, cells, ones, bits);
            closedRuns(bits, cells, table, maxLength);
            const double t = textTemperature(table, maxLength).temperature;
            sum += t;
            sumSquares += t * t;
        }
        const double n = temperatureSimulations;
        c.mean = sum / n;
        c.spread = std::sqrt(std::max(0.0, (sumSquares - sum * sum / n) / (n - 1)));
    }
    cache.keep(cells, ones, c);
    return c;
}

double temperatureChanceP(float temperature, const TemperatureChance& c) {
    const double off = std::abs(temperature - c.mean);
    if (c.spread <= 0) return off < 1e-6 ? 1 : 0;
    return normalTail(off / (c.spread * std::sqrt(1 + 1.0 / temperatureSimulations)));
}

std::vector<ChanceLine> temperatureMarks(const TextTemperature& t, const TemperatureChance& c) {
    std::vector<ChanceLine> marks;
    if (t.n < 2 || c.mean <= 0) return marks;
    // The bars fall by -ln(T) / ln(2.71) a rank at temperature T.
    const double y1 = t.top - 0.1 - (t.fit.a + t.fit.b);
    const double ranks = t.n - 1;
    for (double temperature : {c.mean, c.mean + 2 * c.spread, c.mean - 2 * c.spread}) {
        if (temperature <= 0) continue;
        const double slope = -std::log(temperature) / std::log(2.71);
        marks.push_back({0.75f, static_cast<float>(y1), static_cast<float>(t.n - 0.25),
                         static_cast<float>(y1 - slope * ranks)});
    }
    return marks;
}

// ---- autocorrelation ----

AutoChance autoChance(const Cells& cells, int start, int breite,
                      const std::vector<std::int16_t>& counts) {
    AutoChance c;
    start = std::clamp(start, 0, ringLength);
    breite = std::clamp(breite, 0, ringLength);
    const int half = autoHalfWidth(breite);
    const int n = breite + 1; // cells in the window
    const auto size = static_cast<std::size_t>(n);
    c.expected.assign(size, 0);
    c.sd.assign(size, 0);
    c.z.assign(size, 0);

    // The window in straight pieces of cells: up to 4000 and on from cell 1.
    const int end = start + breite;
    const std::array<std::pair<int, int>, 2> pieces = {
        std::pair{start, std::min(end, ringLength)},
        std::pair{1, end > ringLength ? end - ringLength : 0}};
    std::vector<int> inWindow(cellCount, 0);
    int ones = 0;
    for (int k = start; k <= end; ++k) {
        const int cell = windowCellOf(k);
        inWindow[static_cast<std::size_t>(cell)] = 1;
        ones += cells[static_cast<std::size_t>(cell)] == codeOne;
    }
    // Shifted cells k + lag lie in low .. high (within -2000 .. 6000): prefix sums over that
    // range of the ones and of the cells that belong to the window.
    const int low = (end > ringLength ? 1 : start) - half;
    const int high = std::min(end, ringLength) + breite - half;
    const auto span = static_cast<std::size_t>(high - low + 1);
    std::vector<int> onesBefore(span + 1, 0), windowBefore(span + 1, 0);
    for (std::size_t t = 0; t < span; ++t) {
        const auto cell = static_cast<std::size_t>(ringCell(static_cast<int>(t) + low));
        onesBefore[t + 1] = onesBefore[t] + (cells[cell] == codeOne);
        windowBefore[t + 1] = windowBefore[t] + inWindow[cell];
    }
    auto sumOver = [&](const std::vector<int>& before, int lag) {
        int sum = 0;
        for (const auto& [first, last] : pieces) {
            if (last < first) continue;
            sum += before[static_cast<std::size_t>(last + lag - low + 1)] -
                   before[static_cast<std::size_t>(first + lag - low)];
        }
        return sum;
    };

    const double N = n;
    const double n1 = ones, n0 = n - ones;
    std::vector<double> mirrored(static_cast<std::size_t>(half) + 1, 0);
    double smallest = 1; // the smallest two-sided p of a single lag
    for (int i = 0; i <= breite; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int lag = i - half;
        if (lag == 0) {
            c.expected[k] = N;
            continue;
        }
        // Agreement of the window with cells whose ones are shuffled at random: the
        // expectation and variance of a two-by-two table with these margins.
        const double m1 = sumOver(onesBefore, lag), m0 = N - m1;
        // The margins of the table come from the same sequence where the shifted cells fall
        // inside the window; the last term takes out what that sharing adds on average, so
        // the expectation is that of a random sequence (on the whole ring it is the exact
        // expectation for the window's ones arranged at random).
        const double shared = sumOver(windowBefore, lag);
        c.expected[k] =
            (n1 * m1 + n0 * m0) / N - (n > 1 ? 2 * shared * n1 * n0 / (N * N * (N - 1)) : 0);
        double variance = n > 1 ? 4 * n1 * n0 * m1 * m0 / (N * N * (N - 1)) : 0;
        if (std::abs(lag) * 2 == ringLength) {
            // Half way round the ring every pair of cells is met twice.
            int twice = 0;
            for (int w = start; w <= end; ++w) {
                const int cell = windowCellOf(w);
                const int other = ringCell(cell + lag);
                twice += inWindow[static_cast<std::size_t>(other)] && ringCell(other + lag) == cell;
            }
            variance *= 1 + twice / N;
        }
        c.sd[k] = std::sqrt(variance);
        const double count = counts.size() > k ? counts[k] : c.expected[k];
        c.z[k] = c.sd[k] > 0 ? (count - c.expected[k]) / c.sd[k] : 0;
        // A lag and its mirror compare many of the same pairs of cells.
        if (lag < 0) mirrored[static_cast<std::size_t>(-lag)] = sumOver(windowBefore, -lag) / N;
    }
    // Half a count either way moves a lag's whole-number tail by at most one count: only lags
    // within one count of the furthest can have the smallest p.
    double surely = 0;
    for (std::size_t k = 0; k < size; ++k)
        if (c.sd[k] > 0) surely = std::max(surely, std::abs(c.z[k]) - 1 / c.sd[k]);
    for (std::size_t k = 0; k < size; ++k)
        if (c.sd[k] > 0 && std::abs(c.z[k]) >= surely) {
            const double count = counts.size() > k ? counts[k] : c.expected[k];
            smallest = std::min(smallest, wholeCountP(count, c.expected[k], c.sd[k]));
        }
    std::vector<double> pairs;
    int singles = 0;
    for (int d = 1; d <= breite - half; ++d) {
        if (d <= half)
            pairs.push_back(std::clamp(mirrored[static_cast<std::size_t>(d)], 0.0, 1.0));
        else
            ++singles;
    }
    c.largest = tailToZ(smallest);
    c.p = largestDeviationP(c.largest, singles, pairs);
    return c;
}

std::vector<ChanceLine> autoMarks(const AutoChance& c, int breite) {
    std::vector<ChanceLine> marks;
    const int n = static_cast<int>(c.expected.size());
    if (n == 0) return marks;
    const double N = n;
    // The curves move slowly from lag to lag: a point every `step` lags, about 400 of them
    // across the chart, and lag 0 with its neighbours keeps the peak where every cell agrees.
    const int step = std::max(1, (n + 399) / 400);
    const int zero = autoHalfWidth(breite);
    std::vector<int> at;
    for (int i = 0; i < n; i += step) at.push_back(i);
    for (int i : {zero - 1, zero, zero + 1, n - 1})
        if (i >= 0 && i < n) at.push_back(i);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    marks.reserve(3 * at.size());
    for (double side : {0.0, 2.0, -2.0}) {
        auto y = [&](int i) {
            const auto k = static_cast<std::size_t>(i);
            return static_cast<float>(1 - (c.expected[k] + side * c.sd[k]) / N);
        };
        for (std::size_t j = 1; j < at.size(); ++j)
            marks.push_back({static_cast<float>(at[j - 1] + 0.5), y(at[j - 1]),
                             static_cast<float>(at[j] + 0.5), y(at[j])});
    }
    return marks;
}

// ---- pattern search ----

PatternChance patternChance(const Cells& cells, const PatternWant& want,
                            const PatternCounts& counts) {
    PatternChance c;
    if (want.fixedCount == 0) return c;
    int ones = 0;
    for (int i = 1; i <= ringLength; ++i) ones += cells[static_cast<std::size_t>(i)] == codeOne;
    const double p = static_cast<double>(ones) / ringLength;
    const double q = 1 - p;

    // What each place on the ring must hold for a full agreement: characters 4000 apart lie on
    // the same cell, so a pattern longer than the ring may want both on one cell.
    std::vector<int> one, zero;
    bool torn = false;
    std::map<int, int> byWeight; // score weight of a cell -> cells
    const std::size_t length = want.want.size() - 1;
    if (length <= static_cast<std::size_t>(ringLength)) {
        // Every character on a cell of its own.
        for (std::size_t k = 1; k <= length; ++k) {
            if (want.want[k] == codeOne) one.push_back(static_cast<int>(k - 1));
            if (want.want[k] == codeZero) zero.push_back(static_cast<int>(k - 1));
        }
        if (!one.empty()) byWeight[1] = static_cast<int>(one.size());
        if (!zero.empty()) byWeight[-1] = static_cast<int>(zero.size());
    } else {
        std::vector<int> wantOne(ringLength, 0), wantZero(ringLength, 0);
        for (std::size_t k = 1; k <= length; ++k) {
            const auto o = (k - 1) % ringLength;
            if (want.want[k] == codeOne) ++wantOne[o];
            if (want.want[k] == codeZero) ++wantZero[o];
        }
        for (int o = 0; o < ringLength; ++o) {
            const auto k = static_cast<std::size_t>(o);
            if (wantOne[k] > 0) one.push_back(o);
            if (wantZero[k] > 0) zero.push_back(o);
            torn = torn || (wantOne[k] > 0 && wantZero[k] > 0);
            if (wantOne[k] != wantZero[k]) ++byWeight[wantOne[k] - wantZero[k]];
        }
    }

    // Zero agreement: a cell holding a one adds its weight, a zero subtracts it.
    const int n = want.fixedCount;
    // The score's distribution over -n .. n, kept where it is not negligible (first .. last).
    std::vector<double> dist(static_cast<std::size_t>(2 * n + 1), 0);
    dist[static_cast<std::size_t>(n)] = 1;
    int first = n, last = n;
    for (const auto& [w, m] : byWeight) {
        const double r = w > 0 ? p : q; // chance that such a cell adds |w|
        const int step = std::abs(w);
        std::vector<double> next(dist.size(), 0);
        // Beyond ten standard deviations a binomial has nothing left that a double can hold.
        const double mean = m * r, sd = std::sqrt(m * r * (1 - r));
        const int lo = std::max(0, static_cast<int>(mean - 10 * sd - 1));
        const int hi = std::min(m, static_cast<int>(mean + 10 * sd + 1));
        for (int j = lo; j <= hi; ++j) {
            const double pj = binomialPmf(m, j, r);
            if (pj == 0) continue;
            const int shift = step * (2 * j - m);
            for (int s = std::max(first, -shift); s <= std::min(last, 2 * n - shift); ++s)
                next[static_cast<std::size_t>(s + shift)] += pj * dist[static_cast<std::size_t>(s)];
        }
        first = std::max(0, first + step * (2 * lo - m));
        last = std::min(2 * n, last + step * (2 * hi - m));
        dist = std::move(next);
    }
    c.zero = ringLength * dist[static_cast<std::size_t>(n)];

    if (!torn) {
        // How positions overlap matters only for a pattern that can be met more than once.
        const auto a = static_cast<double>(one.size()), b = static_cast<double>(zero.size());
        const double likelier =
            std::max(std::pow(p, a) * std::pow(q, b), std::pow(q, a) * std::pow(p, b));
        std::vector<Overlap> overlaps;
        const bool often = ringLength * likelier >= 1e-6;
        if (often) overlaps = overlapsOf(one, zero);
        // The inverse pattern wants a zero where the pattern wants a one.
        const CountMoments full =
            fullMatches(one.size(), zero.size(), often ? &overlaps : nullptr, p);
        const CountMoments inverse =
            fullMatches(one.size(), zero.size(), often ? &overlaps : nullptr, q);
        c.full = full.mean;
        c.inverse = inverse.mean;
        const double pFull = countP(counts.fullCount, full.mean, full.variance);
        const double pInverse = countP(counts.inverseCount, inverse.mean, inverse.variance);
        c.p = smallestOfP(std::min(pFull, pInverse), 2);
    }
    return c;
}

std::vector<ChanceLine> patternMarks(const PatternChance& c, int fixedCount, int half) {
    std::vector<ChanceLine> marks;
    if (fixedCount == 0) return marks;
    const auto top = static_cast<float>(half - fixedCount);
    const auto middle = static_cast<float>(half);
    const auto bottom = static_cast<float>(half + fixedCount);
    marks.push_back({0, top, static_cast<float>(c.full), top});
    marks.push_back({0, bottom, static_cast<float>(c.inverse), bottom});
    marks.push_back({0, middle, static_cast<float>(c.zero), middle});
    return marks;
}

// ---- the width view ----

namespace {

// How many pairs of cells w apart among start .. 4000 both hold the rarer symbol, for every
// width w up to widestWidth: the rare cells packed 64 to a word, a width a shift, an AND and
// a population count. The words behind the last cell stay empty, so a pair that would reach
// past cell 4000 never counts.
std::vector<int> rarePairs(const Cells& cells, int start, bool onesRare) {
    const int n = cellCount - start;
    std::vector<std::uint64_t> bits(static_cast<std::size_t>(n / 64 + 4), 0);
    for (int j = 0; j < n; ++j)
        if ((cells[static_cast<std::size_t>(start + j)] == codeOne) == onesRare)
            bits[static_cast<std::size_t>(j / 64)] |= std::uint64_t{1} << (j % 64);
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
    WidthChance c;
    start = std::clamp(start, 0, lastCell);
    const int n = cellCount - start;
    int ones = 0;
    for (int k = start; k <= lastCell; ++k) ones += cells[static_cast<std::size_t>(k)] == codeOne;
    const bool onesRare = 2 * ones <= n;
    const int rare = onesRare ? ones : n - ones;
    if (rare == 0) return c;
    const std::vector<int> meet = rarePairs(cells, start, onesRare);
    // Each pair of cells is compared at one width only, so under chance the widths' counts
    // are uncorrelated, multiples included; they hang together only weakly (three rare cells
    // w, v and w + v apart count at all three widths). So the smallest p is corrected as that
    // of independent tests. Of random sequences with 20, 50 or 80 % ones, 4.6 % then fall
    // below .05 from cell 0, about 4 % from cell 3000; fewer in shorter stretches and with
    // rarer symbols, whose counts cannot fall far below their mean.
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
