#include "views/stats.h"

#include "core/numtext.h"
#include "core/say.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace {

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

// The regularized lower incomplete gamma function P(a, x), accurate where it is tiny.
double lowerGamma(double a, double x) {
    if (x <= 0) return 0;
    if (x >= a + 1) return std::max(0.0, 1 - upperGamma(a, x));
    const double lead = a * std::log(x) - x - std::lgamma(a);
    double term = 1 / a, sum = term;
    for (int k = 1; k < 100000; ++k) {
        term *= x / (a + k);
        sum += term;
        if (term < sum * 1e-16) break;
    }
    return std::min(1.0, sum * std::exp(lead));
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

double anyReachesP(std::span<const double> singles, std::span<const PairReach> pairs) {
    static constexpr double almostOne = 1 - 1e-16;
    // ln(1 - e), by its series where e is small, as it is for most tests.
    auto logNot = [](double e) {
        e = std::clamp(e, 0.0, almostOne);
        return e < 0.01 ? -e * (1 + e * (0.5 + e * (1.0 / 3 + e * (0.25 + e * 0.2))))
                        : std::log1p(-e);
    };
    double none = 0;
    for (double a : singles) none += logNot(a);
    // A pair reaches at least as often as its likelier test; the bivariate normal at the level
    // of their mean gives the rest. Pairs of a family mostly share a few levels.
    std::vector<std::pair<double, Corners>> corners; // by the pair's mean chance
    for (const PairReach& r : pairs) {
        const double mean = (r.a + r.b) / 2;
        if (mean <= 0) continue;
        auto it = std::find_if(corners.begin(), corners.end(),
                               [mean](const auto& c) { return c.first == mean; });
        if (it == corners.end()) {
            corners.emplace_back(mean, Corners(tailToZ(std::min(mean, 1.0))));
            it = corners.end() - 1;
        }
        none += logNot(std::max(it->second.eitherBeyond(r.rho), std::max(r.a, r.b)));
    }
    return std::clamp(-std::expm1(none), 0.0, 1.0);
}

double smallestOfP(double pMin, int m) {
    if (m <= 1) return std::clamp(pMin, 0.0, 1.0);
    return std::clamp(-std::expm1(m * std::log1p(-std::min(pMin, 1.0 - 1e-16))), 0.0, 1.0);
}

std::string chanceLine(double p) {
    if (p < 0.0001) return say::tx("Zufallsvergleich", "Zufallsvergleich: p < .0001");
    return say::fill(say::tx("Zufallsvergleich", "Zufallsvergleich: p =%1"),
                     {numText(static_cast<float>(p))});
}

std::string chanceLine(const ChanceP& c) {
    const char* why = nullptr;
    switch (c.silence) {
    case Silence::none:
        return chanceLine(c.p);
    case Silence::oneSymbol:
        why =
            SAY_NOOP("Zufallsvergleich", "Alle Zellen sind gleich, es gibt nichts zu vergleichen.");
        break;
    case Silence::noRun:
        why = SAY_NOOP("Zufallsvergleich",
                       "Kein Lauf ist abgeschlossen, es gibt nichts zu vergleichen.");
        break;
    case Silence::fewChanges:
        why = SAY_NOOP("Zufallsvergleich", "Zu wenige Wechsel, es gibt nichts zu vergleichen.");
        break;
    case Silence::noLag:
        why = SAY_NOOP("Zufallsvergleich", "Ohne Verschiebung gibt es nichts zu vergleichen.");
        break;
    case Silence::noFixed:
        why = SAY_NOOP("Zufallsvergleich", "Ohne festes Zeichen gibt es nichts zu vergleichen.");
        break;
    case Silence::oneFixed:
        why =
            SAY_NOOP("Zufallsvergleich",
                     "Ein einzelnes festes Zeichen passt so oft, wie sein Symbol vorkommt; es gibt "
                     "nichts zu vergleichen.");
        break;
    case Silence::torn:
        why =
            SAY_NOOP("Zufallsvergleich",
                     "Das Muster verlangt auf einer Zelle 1 und 0, es gibt nichts zu vergleichen.");
        break;
    case Silence::fewCells:
        why = SAY_NOOP("Zufallsvergleich",
                       "Zu wenige Zellen für zwei Zeilen, es gibt nichts zu vergleichen.");
        break;
    case Silence::fewWords:
        why = SAY_NOOP("Zufallsvergleich",
                       "Zu wenige Zellen für zwei Wörter, es gibt nichts zu vergleichen.");
        break;
    case Silence::oneBit:
        why = SAY_NOOP("Zufallsvergleich",
                       "Wörter aus einem Bit zählen nur Einsen und Nullen, es gibt nichts zu "
                       "vergleichen.");
        break;
    }
    return say::fill(say::tx("Zufallsvergleich", "Zufallsvergleich: %1"),
                     {say::tx("Zufallsvergleich", why)});
}

// ---- the stretch ----

Share stretchShare(const Cells& cells, int start, int breite) {
    Share s;
    breite = std::min(breite, lastCell);
    if (start < 0 || start > breite) return s;
    s.cells = breite - start + 1;
    s.ones = countOnes(cells.data() + start, s.cells);
    return s;
}

// ---- counts ----

double binomialPmf(int m, int j, double r) {
    if (r <= 0) return j == 0 ? 1 : 0;
    if (r >= 1) return j == m ? 1 : 0;
    return std::exp(std::lgamma(m + 1.0) - std::lgamma(j + 1.0) - std::lgamma(m - j + 1.0) +
                    j * std::log(r) + (m - j) * std::log1p(-r));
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

double Tails::twoSided() const {
    return std::clamp(2 * std::min(below, above), 0.0, 1.0);
}

double logFactorial(int n) {
    static const std::vector<double> table = [] {
        std::vector<double> t(2 * cellCount + 2, 0.0);
        for (std::size_t k = 1; k < t.size(); ++k)
            t[k] = t[k - 1] + std::log(static_cast<double>(k));
        return t;
    }();
    if (n < 0) return 0;
    if (static_cast<std::size_t>(n) < table.size()) return table[static_cast<std::size_t>(n)];
    return std::lgamma(n + 1.0);
}

Tails hypergeometricTails(int x, int population, int marked, int draws, double enough) {
    Tails t;
    const int lo = std::max(0, draws - (population - marked));
    const int hi = std::min(marked, draws);
    if (x < lo) t.below = 0;
    if (x > hi) t.above = 0;
    if (x < lo || x > hi) return t;
    auto logPmf = [&](int k) {
        return logFactorial(marked) - logFactorial(k) - logFactorial(marked - k) +
               logFactorial(population - marked) - logFactorial(draws - k) -
               logFactorial(population - marked - draws + k) - logFactorial(population) +
               logFactorial(draws) + logFactorial(population - draws);
    };
    const double at = std::exp(logPmf(x));
    const double mean = static_cast<double>(marked) * draws / population;
    const double M = marked, D = draws, R = population - marked;
    double sum = 0, term = at;
    if (x >= mean) {
        // Upward: P(k + 1) / P(k) = (M - k)(D - k) / ((k + 1)(R - D + k + 1)).
        for (int k = x; k <= hi && term > 0; ++k) {
            sum += term;
            if (sum > enough || term < sum * 1e-17) break;
            term *= (M - k) * (D - k) / ((k + 1.0) * (R - D + k + 1));
        }
        t.above = std::min(1.0, sum);
        t.below = std::clamp(1 - t.above + at, 0.0, 1.0);
    } else {
        for (int k = x; k >= lo && term > 0; --k) {
            sum += term;
            if (sum > enough || term < sum * 1e-17) break;
            term *= k * (R - D + k) / ((M - k + 1.0) * (D - k + 1));
        }
        t.below = std::min(1.0, sum);
        t.above = std::clamp(1 - t.below + at, 0.0, 1.0);
    }
    return t;
}

double hypergeometricReach(double s, int population, int marked, int draws) {
    const int lo = std::max(0, draws - (population - marked));
    const int hi = std::min(marked, draws);
    if (hi <= lo || s <= 0) return 0;
    if (s >= 1) return 1;
    // The chances of every outcome, outward from the likeliest by the ratio of neighbours.
    const double M = marked, D = draws, R = population - marked;
    const int mode =
        std::clamp(static_cast<int>(std::floor((D + 1) * (M + 1) / (population + 2.0))), lo, hi);
    std::vector<double> pmf(static_cast<std::size_t>(hi - lo + 1), 0);
    const double logAtMode =
        logFactorial(marked) - logFactorial(mode) - logFactorial(marked - mode) +
        logFactorial(population - marked) - logFactorial(draws - mode) -
        logFactorial(population - marked - draws + mode) - logFactorial(population) +
        logFactorial(draws) + logFactorial(population - draws);
    auto at = [&](int k) -> double& { return pmf[static_cast<std::size_t>(k - lo)]; };
    at(mode) = std::exp(logAtMode);
    for (int k = mode; k < hi; ++k)
        at(k + 1) = at(k) * (M - k) * (D - k) / ((k + 1.0) * (R - D + k + 1));
    for (int k = mode; k > lo; --k)
        at(k - 1) = at(k) * k * (R - D + k) / ((M - k + 1.0) * (D - k + 1));
    // An outcome whose own p equals s counts in; the p seen was summed along another path.
    const double level = s / 2 * (1 + 1e-9);
    double reach = 0, tail = 0;
    for (int k = lo; k <= hi; ++k) {
        tail += at(k);
        if (tail > level) break;
        reach = tail;
    }
    double upper = 0;
    tail = 0;
    for (int k = hi; k >= lo; --k) {
        tail += at(k);
        if (tail > level) break;
        upper = tail;
    }
    return std::min(1.0, reach + upper);
}

Tails runCountTails(int runs, int ones, int zeros) {
    Tails t;
    if (ones <= 0 || zeros <= 0) {
        t.below = runs >= 1 ? 1 : 0;
        t.above = runs <= 1 ? 1 : 0;
        return t;
    }
    // R = 2k: k runs of each symbol; R = 2k + 1: one symbol has one run more. The ways to cut
    // n cells of a symbol into k runs are C(n - 1, k - 1), of C(ones + zeros, ones) in all.
    auto logChoose = [](int n, int k) {
        return logFactorial(n) - logFactorial(k) - logFactorial(n - k);
    };
    const double all = logChoose(ones + zeros, ones);
    auto ways = [&](int a, int ka, int b, int kb) {
        if (ka < 1 || kb < 1 || ka > a || kb > b) return 0.0;
        return std::exp(logChoose(a - 1, ka - 1) + logChoose(b - 1, kb - 1) - all);
    };
    auto chance = [&](int r) {
        const int k = r / 2;
        if (r % 2 == 0) return 2 * ways(ones, k, zeros, k);
        return ways(ones, k + 1, zeros, k) + ways(ones, k, zeros, k + 1);
    };
    const int most = 2 * std::min(ones, zeros) + (ones == zeros ? 0 : 1);
    double below = 0, above = 0;
    for (int r = 2; r <= most; ++r) {
        const double c = chance(r);
        if (r <= runs) below += c;
        if (r >= runs) above += c;
    }
    t.below = std::min(1.0, below);
    t.above = std::min(1.0, above);
    return t;
}

double poissonAtLeast(double k, double lambda) {
    if (k <= 0) return 1;
    if (lambda <= 0) return 0;
    return lowerGamma(k, lambda);
}

CountLaw::CountLaw(double mean, double variance, int most) {
    mean = std::clamp(mean, 0.0, static_cast<double>(most));
    const double sd = std::sqrt(std::max(variance, 0.0));
    const int lo = std::max(0, static_cast<int>(mean - 40 * sd - 50));
    const int hi = std::min(most, static_cast<int>(mean + 40 * sd + 50));
    first_ = lo;
    std::vector<double> pmf(static_cast<std::size_t>(hi - lo + 1), 0);
    auto fill = [&](auto logPmf) {
        for (int k = lo; k <= hi; ++k) pmf[static_cast<std::size_t>(k - lo)] = std::exp(logPmf(k));
    };
    if (mean <= 0 || variance <= 1e-12) {
        pmf[static_cast<std::size_t>(std::lround(mean) - lo)] = 1;
    } else if (variance > mean * (1 + 1e-6)) {
        const double q = mean / variance, r = mean * q / (1 - q);
        fill([&](int k) {
            return std::lgamma(r + k) - std::lgamma(r) - std::lgamma(k + 1.0) + r * std::log(q) +
                   k * std::log1p(-q);
        });
    } else if (variance < mean * (1 - 1e-6)) {
        // n tries of chance mean / n, n the whole number nearest to mean^2 / (mean - variance).
        const int n = std::clamp(static_cast<int>(std::lround(mean * mean / (mean - variance))),
                                 std::max(1, static_cast<int>(std::ceil(mean))), most);
        const double r = mean / n;
        fill([&](int k) {
            if (k > n) return -1e300;
            return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                   k * std::log(r) + (n - k) * std::log1p(-std::min(r, 1 - 1e-16));
        });
    } else {
        fill([&](int k) { return -mean + k * std::log(mean) - std::lgamma(k + 1.0); });
    }
    // What lies outside lo .. hi is far below what a double keeps next to 1.
    double total = 0;
    for (double v : pmf) total += v;
    below_.assign(pmf.size(), 0);
    above_.assign(pmf.size(), 0);
    double sum = 0;
    for (std::size_t i = 0; i < pmf.size(); ++i) below_[i] = sum += pmf[i] / total;
    sum = 0;
    for (std::size_t i = pmf.size(); i-- > 0;) above_[i] = sum += pmf[i] / total;
}

double CountLaw::twoSidedP(int x) const {
    const int i = x - first_;
    if (i < 0 || i >= static_cast<int>(below_.size())) return 0;
    const auto k = static_cast<std::size_t>(i);
    return std::clamp(2 * std::min(below_[k], above_[k]), 0.0, 1.0);
}

double CountLaw::reach(double s) const {
    // An outcome whose own p equals s counts in.
    const double level = s / 2 * (1 + 1e-9);
    double reach = 0;
    for (double b : below_) {
        if (b > level) break;
        reach = b;
    }
    double upper = 0;
    for (std::size_t i = above_.size(); i-- > 0;) {
        if (above_[i] > level) break;
        upper = above_[i];
    }
    return std::min(1.0, reach + upper);
}

double skewSafeP(double observed, double mean, double variance) {
    if (variance <= 1e-12) return std::abs(observed - mean) < 0.5 ? 1 : 0;
    const double sd = std::sqrt(variance);
    const double off = observed - mean;
    // The normal, continuity corrected.
    auto normalUpper = [&](double x) {
        return 0.5 * std::erfc((x - 0.5 - mean) / sd / std::numbers::sqrt2);
    };
    auto normalLower = [&](double x) {
        return 0.5 * std::erfc((mean - x - 0.5) / sd / std::numbers::sqrt2);
    };
    // A count of rare events added to (or taken from) a steady part: Y Poisson with the
    // count's variance, X = mean - variance + Y (rising) or mean + variance - Y (falling).
    auto poissonUpper = [&](double x) {
        if (variance > mean) {
            // Scatter beyond a Poisson's: a negative binomial of this mean and variance.
            const double q = mean / variance, r = mean * q / (1 - q);
            const int obs = static_cast<int>(std::lround(x));
            double pk = std::exp(r * std::log(q)), below = 0;
            for (int k = 0; k < obs && pk > 0; ++k) {
                below += pk;
                pk *= (r + k) * (1 - q) / (k + 1);
            }
            return std::clamp(1 - below, 0.0, 1.0);
        }
        return poissonAtLeast(std::round(x - (mean - variance)), variance);
    };
    auto poissonLower = [&](double x) {
        return poissonAtLeast(std::round(mean + variance - x), variance);
    };
    double upper = 1, lower = 1;
    if (off > 0) upper = std::max(normalUpper(observed), poissonUpper(observed));
    if (off < 0) lower = std::max(normalLower(observed), poissonLower(observed));
    return std::clamp(2 * std::min(upper, lower), 0.0, 1.0);
}
