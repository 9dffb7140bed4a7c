#pragma once

#include "core/cells.h"
#include "views/autocorrelation.h"
#include "views/stats.h"

#include <cstdint>
#include <vector>

// Per index i of the counts (lag i - halfWidth): the agreement expected from the shares of
// ones among the window's cells and among the cells they are compared with, its standard
// deviation and the deviation of the count in standard deviations (less half a cell, as the
// count is a whole number). Lag 0 agrees with itself: expected breite + 1, no spread, no
// test.
struct AutoChance {
    std::vector<double> expected;
    std::vector<double> sd;
    std::vector<double> z;
    // The smallest p of a single lag, as the |z| of a normal with the same p.
    double largest = 0;
    // The chance that some lag gives a p as small: each lag by what its own whole count can
    // reach, a lag and its mirror as the correlated pair they are.
    double p = 1;
    Silence silence = Silence::none;
};
AutoChance autoChance(const Cells& cells, int start, int breite,
                      const std::vector<std::int16_t>& counts);

// The expected curve and the band of two standard deviations on the view's chart placed by
// `g`, through about 400 lags at most and always through lag 0.
std::vector<ChanceLine> autoMarks(const AutoChance& c, const AutoGeometry& g);
