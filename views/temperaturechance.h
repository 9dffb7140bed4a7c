#pragma once

#include "views/stats.h"

#include "core/cells.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct TextTemperature;

// The temperatures of random stretches of the same length with the same number of ones,
// simulated: sorted, with their mean and standard deviation.
struct TemperatureChance {
    double mean = 1;
    double spread = 0;
    std::vector<float> simulated; // ascending
    // Whether the stretch holds enough runs of each symbol for the temperature's tails to be
    // a normal's beyond the simulated ones.
    bool normalTails = false;
};

// Simulations already made, by stretch length, number of ones and seed, so a view that is
// redrawn (or a scroll bar moved back) costs nothing; a full cache starts afresh.
class TemperatureChanceCache {
  public:
    const TemperatureChance* find(int cells, int ones, std::uint64_t seed = 0) const;
    void keep(int cells, int ones, std::uint64_t seed, TemperatureChance c);

  private:
    struct Key {
        int cells = 0, ones = 0;
        std::uint64_t seed = 0;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, TemperatureChance> kept_;
    std::size_t temperatures_ = 0;
};

// Closed runs of a packed stretch (cell k is bit k % 64 of word k / 64, a set bit a one),
// counted as the run-length view counts them: by length (a longer run at longestCounted)
// and symbol, the run still open at the end not counted. The rows up to the returned
// maxLength must come in cleared. The simulations count their stretches with it.
using RunCounts = std::array<std::array<int, 2>, runRows>;
void closedRuns(const std::vector<std::uint64_t>& bits, int cells, RunCounts& count,
                int& maxLength);

// How many random stretches a stretch of `cells` cells is compared with: 6199 for 61 cells,
// fewer for long ones (each costs more), never fewer than 299, so that the
// simulations of one stretch take about as long whatever its length.
int temperatureSimulations(int cells);

// Simulates random stretches with the share's number of ones, each counted and ranked as the
// view does, from a generator seeded by the two numbers and `seed`: the same three always
// give the same figures.
TemperatureChance temperatureChance(Share share, TemperatureChanceCache& cache,
                                    std::uint64_t seed = 0);

// A seed drawn from the cells start .. breite themselves (breite held at 4000). A rank among
// simulations made once for every stretch of a length and count of ones would carry the same
// Monte Carlo error for every such stretch, too many rejections at some counts and too few at
// others; simulations seeded by the stretch are fresh for each stretch, so p is exact at
// every count of ones, and the same stretch still gives the same p.
std::uint64_t stretchSeed(const Cells& cells, int start, int breite);

// The comparison's simulations for the stretch start .. breite: its share, seeded by itself.
TemperatureChance temperatureChance(const Cells& cells, int start, int breite,
                                    TemperatureChanceCache& cache);

// Two-sided, from the temperature's rank among the N simulated ones: twice (k + 1) / (N + 1)
// for the k simulated ones at least as far out on its side (equal ones count as further
// out). Beyond every simulated temperature, where the tails are close to a normal's, the
// normal tail of its distance in spreads widened by a quarter, when that is smaller. The
// smallest p of the rank alone is 2 / (N + 1). A stretch without a
// closed run has nothing to compare.
ChanceP temperatureChanceP(const TextTemperature& t, const TemperatureChance& chance);

// Three lines from the start of the fitted line: the slope of the mean temperature, and the
// slopes of the mean plus and minus two spreads.
std::vector<ChanceLine> temperatureMarks(const TextTemperature& t, const TemperatureChance& c);
