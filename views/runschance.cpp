#include "views/runschance.h"

#include "views/runs.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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
// lengths gathered into bins of at least `binFloor` expected counts (what is left at the end
// joins the last bin), less the part along which a different share of ones would move the
// expected shares. Under chance it is a chi-square with two degrees of freedom less than
// there are bins. A column with fewer than two bins has no test: -1.
constexpr double binFloor = 5;

double shapeChanceP(const RunTable& observed, std::size_t s, const ExpectedTable& expected,
                    const ExpectedTable& above, const ExpectedTable& below, double h) {
    auto total = [s](const auto& table) {
        double sum = 0;
        for (std::size_t L = 1; L < runRows; ++L) sum += table[L][s];
        return sum;
    };
    const double seen = total(observed), wanted = total(expected);
    if (seen <= 0 || wanted <= 0) return -1;
    const double up = total(above), down = total(below);
    const bool moves = h > 0 && up > 0 && down > 0;
    struct Bin {
        double e = 0, o = 0, slope = 0;
    };
    std::vector<Bin> bins;
    Bin open;
    for (std::size_t L = 1; L < runRows; ++L) {
        open.e += expected[L][s] / wanted * seen;
        open.o += observed[L][s];
        if (moves) open.slope += (above[L][s] / up - below[L][s] / down) / (2 * h) * seen;
        if (open.e >= binFloor) {
            bins.push_back(open);
            open = {};
        }
    }
    if (!bins.empty()) {
        bins.back().e += open.e;
        bins.back().o += open.o;
        bins.back().slope += open.slope;
    }
    if (bins.size() < 2) return -1;
    double chi = 0, along = 0, length = 0;
    for (const Bin& b : bins) {
        const double residual = (b.o - b.e) / std::sqrt(b.e);
        const double direction = b.slope / std::sqrt(b.e);
        chi += residual * residual;
        along += residual * direction;
        length += direction * direction;
    }
    int df = static_cast<int>(bins.size()) - 1;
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

// The smallest p of the tests that could be made (p >= 0), corrected for their number.
ChanceP smallestOf(std::initializer_list<double> ps, Silence otherwise) {
    double smallest = 1;
    int tests = 0;
    for (double p : ps)
        if (p >= 0) {
            smallest = std::min(smallest, p);
            ++tests;
        }
    if (tests == 0) return {1, otherwise};
    return {smallestOfP(smallest, tests), Silence::none};
}

} // namespace

ChanceP runsChanceP(const RunTable& observed, Share share) {
    double runs = 0;
    for (std::size_t L = 1; L < runRows; ++L) runs += observed[L][0] + observed[L][1];
    if (share.cells < 2 || runs < 1) return {1, Silence::noRun};
    const double p = share.p();
    const double h = shareStep(p);
    const ExpectedTable expected = expectedRuns(share.cells, p);
    const ExpectedTable above = expectedRuns(share.cells, p + h),
                        below = expectedRuns(share.cells, p - h);
    // How many runs close: all runs but the open last one, against the exact distribution of
    // the number of runs of this many ones arranged at random.
    const double pCount =
        runCountTails(static_cast<int>(runs) + 1, share.ones, share.cells - share.ones).twoSided();
    const double pOnes = shapeChanceP(observed, 1, expected, above, below, h);
    const double pZeros = shapeChanceP(observed, 0, expected, above, below, h);
    return smallestOf({pCount, pOnes, pZeros}, Silence::noRun);
}

ChanceP changesChanceP(const RunTable& observed, Share share) {
    const double p = share.p();
    const double h = shareStep(p);
    const ExpectedTable expected = expectedChanges(share.cells, p);
    const ExpectedTable above = expectedChanges(share.cells, p + h),
                        below = expectedChanges(share.cells, p - h);
    const double pOneZero = shapeChanceP(observed, 1, expected, above, below, h);
    const double pZeroOne = shapeChanceP(observed, 0, expected, above, below, h);
    return smallestOf({pOneZero, pZeroOne}, Silence::fewChanges);
}

std::vector<ChanceLine> histogramMarks(const ExpectedTable& expected, const HistogramGeometry& g) {
    std::vector<ChanceLine> marks;
    marks.reserve(static_cast<std::size_t>(2 * g.maxLength));
    for (int L = 1; L <= g.maxLength; ++L) {
        const auto& row = expected[static_cast<std::size_t>(L)];
        const float y1 = g.expectedTop(row[1]);
        const float y0 = g.expectedTop(row[0]);
        marks.push_back({g.left(L, 1), y1, g.right(L, 1), y1});
        marks.push_back({g.left(L, 0), y0, g.right(L, 0), y0});
    }
    return marks;
}
