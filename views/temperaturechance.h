#pragma once

#include "views/stats.h"

#include <map>
#include <utility>
#include <vector>

struct TextTemperature;

// The temperature of random stretches of the same length and share: mean and standard
// deviation over simulated stretches.
struct TemperatureChance {
    double mean = 1;
    double spread = 0;
};

// Simulations already made, by stretch length and number of ones, so a view that is redrawn
// (or a scroll bar moved back) costs nothing; a full cache starts afresh.
class TemperatureChanceCache {
  public:
    const TemperatureChance* find(int cells, int ones) const;
    void keep(int cells, int ones, TemperatureChance c);

  private:
    std::map<std::pair<int, int>, TemperatureChance> kept_;
};

// How many random stretches one comparison simulates: enough for the mean and spread of the
// temperature to within a tenth of the spread, few enough to stay live while "Ende =" moves.
inline constexpr int temperatureSimulations = 100;

// Simulates random stretches of `cells` cells with `ones` / `cells` ones, each counted and
// ranked as the view does, from a generator seeded by the two numbers: the same stretch
// always gives the same figures.
TemperatureChance temperatureChance(int cells, int ones, TemperatureChanceCache& cache);

// Two-sided, from how many spreads the temperature lies from the mean (the spread widened by
// the uncertainty of the simulated mean).
double temperatureChanceP(float temperature, const TemperatureChance& chance);

// Three lines from the start of the fitted line: the slope of the mean temperature, and the
// slopes of the mean plus and minus two spreads.
std::vector<ChanceLine> temperatureMarks(const TextTemperature& t, const TemperatureChance& c);
