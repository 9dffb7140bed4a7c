#include "views/runschance.h"

#include "views/runs.h"

#include <algorithm>
#include <cmath>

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

