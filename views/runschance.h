#pragma once

#include "core/cells.h"
#include "views/runs.h"
#include "views/stats.h"

#include <array>
#include <vector>

// Expected counts by length (or distance) 1 to 500 and column, as runTable holds them; a
// length over 500 is counted at 500. Row 0 stays 0.
using ExpectedTable = std::array<std::array<double, 2>, runRows>;

// Closed runs of a random stretch of `cells` cells with share p of ones: column 1 ones,
// column 0 zeros. The run still open at the end is not counted, as in the view.
ExpectedTable expectedRuns(int cells, double p);

// Distances between like changes, recorded as the change-distance view records them
// (column 1 "1->0", column 0 "0->1"), the first two changes included.
ExpectedTable expectedChanges(int cells, double p);

// Run lengths of a stretch: up to three tests, the smallest p corrected for their number.
// How many runs close, against the exact distribution of the number of runs of the same ones
// arranged at random; and for each symbol a chi-square of its run lengths as shares of its
// runs, lengths gathered into bins of at least five expected runs (the rest joins the last
// bin), less the part that a slightly different share of ones would explain; a symbol with
// fewer than two bins is not tested. Without a closed run there is nothing to compare.
ChanceP runsChanceP(const RunTable& observed, Share share);

// Change distances of a stretch: the same chi-square for each kind on its own (two like
// changes enclose one run of each symbol, so the distances of one kind share no run, while
// the two kinds share every run; how many changes there are is the run count again); the
// smaller p, corrected for the kinds tested. Too few changes for two bins say nothing.
ChanceP changesChanceP(const RunTable& observed, Share share);

// Marks at the expected height over each bar of the histogram placed by `g`; a height above
// the chart is marked on its top edge.
std::vector<ChanceLine> histogramMarks(const ExpectedTable& expected, const HistogramGeometry& g);
