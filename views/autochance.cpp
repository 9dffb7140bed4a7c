#include "views/autochance.h"

#include "views/autocorrelation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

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
    if (breite == 0) {
        // A window of one cell has nothing but lag 0, which agrees with itself.
        c.expected[0] = 1;
        c.silence = Silence::noLag;
        return c;
    }

    // The window in straight pieces of cells: up to 4000 and on from cell 1.
    const int end = start + breite;
    const std::array<std::pair<int, int>, 2> pieces = {
        std::pair{start, std::min(end, ringLength)},
        std::pair{1, end > ringLength ? end - ringLength : 0}};
    std::vector<int> inWindow(cellCount, 0);
    int ones = 0;
    for (int k = start; k <= end; ++k) {
        const int cell = windowCell(k);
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
        const auto cell = static_cast<std::size_t>(shiftedCell(static_cast<int>(t) + low));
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
    std::vector<int> shiftedOnes(size, 0);
    std::vector<char> tested(size, 0);
    for (int i = 0; i <= breite; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int lag = i - half;
        if (lag == 0) {
            c.expected[k] = N;
            continue;
        }
        // Agreement of the window with cells whose ones are shuffled at random: the
        // expectation and variance of a two-by-two table with these margins.
        const int ones1 = sumOver(onesBefore, lag);
        const double m1 = ones1, m0 = N - m1;
        shiftedOnes[k] = ones1;
        // The margins of the table come from the same sequence where the shifted cells fall
        // inside the window; the last term takes out what that sharing adds on average, so
        // the expectation is that of a random sequence (on the whole ring it is the exact
        // expectation for the window's ones arranged at random).
        const double shared = sumOver(windowBefore, lag);
        c.expected[k] =
            (n1 * m1 + n0 * m0) / N - (n > 1 ? 2 * shared * n1 * n0 / (N * N * (N - 1)) : 0);
        double variance = n > 1 ? 4 * n1 * n0 * m1 * m0 / (N * N * (N - 1)) : 0;
        tested[k] = 1;
        if (std::abs(lag) * 2 == ringLength) {
            // Half way round the ring every pair of cells is met twice: the band widens, and
            // the count, made of pairs counted twice, is left out of the test.
            int twice = 0;
            for (int w = start; w <= end; ++w) {
                const int cell = windowCell(w);
                const int other = shiftedCell(cell + lag);
                twice +=
                    inWindow[static_cast<std::size_t>(other)] && shiftedCell(other + lag) == cell;
            }
            variance *= 1 + twice / N;
            if (twice > 0) tested[k] = 0;
        }
        c.sd[k] = std::sqrt(variance);
        const double count = counts.size() > k ? counts[k] : c.expected[k];
        c.z[k] = c.sd[k] > 0 ? (count - c.expected[k]) / c.sd[k] : 0;
        // A lag and its mirror compare many of the same pairs of cells.
        if (lag < 0) mirrored[static_cast<std::size_t>(-lag)] = sumOver(windowBefore, -lag) / N;
    }
    // Each lag's agreements are the cells of the window that agree with the shifted cells:
    // breite + 1 less the ones on either side, plus twice the ones that meet a one. With the
    // window's ones and the shifted cells' ones given, how many meet is hypergeometric; its
    // exact tails hold however few ones there are, where a normal's would be far too thin.
    double smallest = 1;
    std::size_t smallestAt = size;
    auto lagP = [&](std::size_t k, double enough) {
        const int count =
            counts.size() > k ? counts[k] : static_cast<int>(std::lround(c.expected[k]));
        const int meet2 = count - n + ones + shiftedOnes[k];
        const int meet = meet2 >= 0 ? meet2 / 2 : -((1 - meet2) / 2);
        return hypergeometricTails(meet, n, ones, shiftedOnes[k], enough).twoSided();
    };
    // The exact tails only where the smallest p can lie: within one standard deviation of
    // the furthest lag on either side. Leaving a lag out can only raise p.
    int lags = 0;
    double highest = 0, lowest = 0;
    for (std::size_t k = 0; k < size; ++k)
        if (tested[k]) {
            ++lags;
            highest = std::max(highest, c.z[k]);
            lowest = std::min(lowest, c.z[k]);
        }
    for (std::size_t k = 0; k < size; ++k) {
        if (!tested[k]) continue;
        const bool far =
            (c.z[k] > 0 && c.z[k] >= highest - 1) || (c.z[k] < 0 && c.z[k] <= lowest + 1);
        if (!far && smallestAt != size) continue;
        // A tail past a quarter gives p above .5, which no correction makes small.
        const double p = lagP(k, 0.25);
        if (p < smallest || smallestAt == size) {
            smallest = p;
            smallestAt = k;
        }
    }
    if (lags == 0) {
        c.silence = Silence::noLag;
        return c;
    }
    smallest = lagP(smallestAt, 1);
    c.largest = tailToZ(smallest);
    if (smallest >= 1) {
        c.p = 1;
        return c;
    }
    // p is the chance that some lag gives a p as small as the smallest seen. Each lag's own
    // chance of that is exact: a count of few ones reaches only some p-values, and a lag that
    // cannot reach the smallest seen adds nothing. Lags with the same shifted ones share it.
    std::map<int, double> reachOf;
    auto reach = [&](std::size_t k) {
        const auto [it, fresh] = reachOf.try_emplace(shiftedOnes[k], 0.0);
        if (fresh) it->second = hypergeometricReach(smallest, n, ones, shiftedOnes[k]);
        return it->second;
    };
    std::vector<double> singles;
    std::vector<PairReach> pairs;
    for (int d = 1; d <= breite - half; ++d) {
        const auto plus = static_cast<std::size_t>(half + d);
        const auto minus = static_cast<std::size_t>(half - d);
        const bool both = d <= half && tested[plus] && tested[minus];
        if (both) {
            pairs.push_back({reach(plus), reach(minus),
                             std::clamp(mirrored[static_cast<std::size_t>(d)], 0.0, 1.0)});
            continue;
        }
        if (tested[plus]) singles.push_back(reach(plus));
        if (d <= half && tested[minus]) singles.push_back(reach(minus));
    }
    c.p = anyReachesP(singles, pairs);
    return c;
}

std::vector<ChanceLine> autoMarks(const AutoChance& c, const AutoGeometry& g) {
    std::vector<ChanceLine> marks;
    const int n = static_cast<int>(c.expected.size());
    if (n == 0) return marks;
    // The curves move slowly from lag to lag: a point every `step` lags, about 400 of them
    // across the chart, and lag 0 with its neighbours keeps the peak where every cell agrees.
    const int step = std::max(1, (n + 399) / 400);
    const int zero = g.half;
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
            return g.y(c.expected[k] + side * c.sd[k]);
        };
        for (std::size_t j = 1; j < at.size(); ++j)
            marks.push_back({g.x(at[j - 1]), y(at[j - 1]), g.x(at[j]), y(at[j])});
    }
    return marks;
}
