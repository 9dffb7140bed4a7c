#pragma once

#include "views/stats.h"
#include "views/words.h"

#include <compare>
#include <cstddef>
#include <map>
#include <vector>

// The word frequencies against chance: the same number of ones arranged at random over the
// same cells, read as the view reads them.

// What the null distribution depends on: the stretch's length and ones, and how it is read.
struct WordShape {
    long long cells = 0;
    long long ones = 0;
    int bits = defaultWordLength;
    bool overlapping = false;
    auto operator<=>(const WordShape&) const = default;
};

// Distributions already simulated, so a view that is redrawn (or a scroll bar moved back)
// costs nothing; a full cache starts afresh.
class WordChanceCache {
  public:
    const std::vector<double>* find(const WordShape& s) const;
    const std::vector<double>& keep(const WordShape& s, std::vector<double> simulated);

  private:
    std::map<WordShape, std::vector<double>> kept_;
    std::size_t values_ = 0;
};

// Pearson's chi-square of the word counts against what chance gives each word, over the words
// chance can give at all.
double wordStatistic(const WordCount& c);

// How many random stretches a stretch is compared with, whatever its length: enough for the
// simulated 5 % point to be off by about .0015 in its size (one standard deviation), well
// below the noise of any check of it, and for a hundred stretches to fit the cache.
inline constexpr int wordSimulations = 19999;

// The statistic of random stretches of this shape, ascending, from a generator seeded by the
// shape: the same stretch always gives the same p.
const std::vector<double>& wordNull(const WordShape& s, WordChanceCache& cache);

// p as the share of simulated stretches at least as far from chance as this one, (k + 1) /
// (N + 1): exact for any count of ones, whether the words overlap or not. Too few words, one
// symbol only or words of one bit (their counts are the ones and zeros) have nothing to
// compare.
ChanceP wordChanceP(const WordCount& c, WordChanceCache& cache);

// A mark at the expected height over each bar of the chart.
std::vector<ChanceLine> wordMarks(const WordCount& c, const WordGeometry& g);
