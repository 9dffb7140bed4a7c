#pragma once

// Random sequences through every view's comparison with chance, and how often p falls below
// .05, .01 and .0001: shared by the calibration test and the program that writes the
// calibration and power tables. No Qt and no window.

#include "support/sequences.h"
#include "views/autocorrelation.h"
#include "views/chance.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "views/widths.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace calibration {

// A view with its stretch: the run views count start .. breite, the autocorrelation a window
// of breite + 1 cells from start, the pattern search the ring, the width view from start on.
struct Case {
    std::string view; // "lauf", "wech", "temp", "auto", "must", "brei"
    int start = 0;
    int breite = 0;
    std::string muster;
};

using PFor = std::function<ChanceP(const Cells&)>;

inline PFor chanceOf(const Case& k, TemperatureChanceCache& cache) {
    const int start = k.start, breite = k.breite;
    if (k.view == "lauf")
        return [=](const Cells& c) {
            return runsChanceP(countRuns(c, start, breite, 0, 0).runTable,
                               stretchShare(c, start, breite));
        };
    if (k.view == "wech")
        return [=](const Cells& c) {
            return changesChanceP(scanChanges(c, start, breite, 0, 0).runTable,
                                  stretchShare(c, start, breite));
        };
    if (k.view == "temp")
        return [=, &cache](const Cells& c) {
            const RunStats r = countRuns(c, start, breite, 0, 0);
            return temperatureChanceP(textTemperature(r.runTable, r.maxLength),
                                      temperatureChance(c, start, breite, cache));
        };
    if (k.view == "auto")
        return [=](const Cells& c) {
            const AutoChance a = autoChance(c, start, breite, autoCounts(c, start, breite));
            return ChanceP{a.p, a.silence};
        };
    if (k.view == "brei")
        return [=](const Cells& c) {
            const WidthChance w = widthChance(c, start);
            return ChanceP{w.p, w.silence};
        };
    const PatternWant want = patternWant(k.muster);
    return [want](const Cells& c) {
        const PatternChance m =
            patternChance(c, want, patternCounts(patternScores(c, want), want.fixedCount));
        return ChanceP{m.p, m.silence};
    };
}

// The cells a view's chance model arranges at random: first and count.
inline std::pair<int, int> countedCells(const Case& k) {
    if (k.view == "must") return {1, ringLength}; // the ring
    if (k.view == "auto") {
        // The window and the cells its lags reach; a window round the ring reaches all.
        const int half = autoHalfWidth(k.breite);
        const int first = k.start - half, last = k.start + 2 * k.breite - half;
        if (first < 0 || last > ringLength) return {1, ringLength};
        return {first, last - first + 1};
    }
    if (k.view == "brei") return {k.start, cellCount - k.start};
    const int last = std::min(k.breite, lastCell);
    return {k.start, last - k.start + 1};
}

// Exactly `ones` ones among cells first .. first + count - 1, every arrangement equally
// likely; every other cell a zero.
inline Cells fixedOnes(std::mt19937_64& gen, int first, int count, int ones) {
    Cells c{};
    c.fill(codeZero);
    std::vector<int> places(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) places[static_cast<std::size_t>(i)] = first + i;
    for (int i = 0; i < ones; ++i) {
        std::uniform_int_distribution<int> pick(i, count - 1);
        std::swap(places[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(pick(gen))]);
        c[static_cast<std::size_t>(places[static_cast<std::size_t>(i)])] = codeOne;
    }
    return c;
}

// How random sequences are drawn: every cell a one with chance `share`, or exactly `ones`
// ones among the counted cells when ones >= 0.
struct Draw {
    double share = 0.5;
    int ones = -1;
};

struct Rates {
    int sequences = 0, silent = 0;
    int below05 = 0, below01 = 0, below0001 = 0;
    int tested() const { return sequences - silent; }
};

inline Rates rates(const Case& k, Draw d, int sequences, std::uint64_t seed) {
    TemperatureChanceCache cache;
    const PFor p = chanceOf(k, cache);
    const auto [first, count] = countedCells(k);
    std::mt19937_64 gen(seed);
    Rates r;
    r.sequences = sequences;
    for (int s = 0; s < sequences; ++s) {
        Cells c;
        if (d.ones >= 0) {
            c = fixedOnes(gen, first, count, d.ones);
        } else {
            c = fixture::randomCells(gen, d.share);
        }
        const ChanceP cp = p(c);
        if (cp.silence != Silence::none) {
            ++r.silent;
            continue;
        }
        r.below05 += cp.p < 0.05;
        r.below01 += cp.p < 0.01;
        r.below0001 += cp.p < 0.0001;
    }
    return r;
}

// Sequences with structure, made from a generator.
using Make = std::function<Cells(std::mt19937_64&)>;

// A chain that keeps its symbol from cell to cell with chance `stay`.
inline Make markov(double stay) {
    return [stay](std::mt19937_64& gen) {
        std::bernoulli_distribution keep(stay), first(0.5);
        Cells c{};
        bool one = first(gen);
        for (auto& cell : c) {
            cell = one ? codeOne : codeZero;
            one = keep(gen) ? one : !one;
        }
        return c;
    };
}

// A random line of `width` cells repeated over the sequence, each cell turned over with
// chance `flips`.
inline Make noisyLine(int width, double flips) {
    return [width, flips](std::mt19937_64& gen) {
        std::bernoulli_distribution one(0.5), flip(flips);
        std::vector<bool> line(static_cast<std::size_t>(width));
        for (std::size_t i = 0; i < line.size(); ++i) line[i] = one(gen);
        Cells c{};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = line[i % line.size()] != flip(gen) ? codeOne : codeZero;
        return c;
    };
}

// How often the view finds such sequences.
inline Rates power(const Case& k, const Make& make, int sequences, std::uint64_t seed) {
    TemperatureChanceCache cache;
    const PFor p = chanceOf(k, cache);
    std::mt19937_64 gen(seed);
    Rates r;
    r.sequences = sequences;
    for (int s = 0; s < sequences; ++s) {
        const ChanceP cp = p(make(gen));
        if (cp.silence != Silence::none) {
            ++r.silent;
            continue;
        }
        r.below05 += cp.p < 0.05;
        r.below01 += cp.p < 0.01;
        r.below0001 += cp.p < 0.0001;
    }
    return r;
}

} // namespace calibration
