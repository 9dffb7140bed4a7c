#pragma once

#include "core/cells.h"
#include "views/pattern.h"
#include "views/stats.h"

#include <vector>

struct PatternWant;
struct PatternCounts;

// Expected numbers of the 4000 positions with full, full inverse and zero agreement, from the
// share of ones on the ring (cells 1 to 4000); p from the full and the inverse count, each
// against its exact variance (overlapping positions share cells), with tails safe against
// skewness either way, corrected for the two. A pattern without a fixed character, with one
// fixed cell, or wanting a one and a zero on one cell has nothing to compare.
//
// `ring` is the number of cells the pattern goes round, cells 1 .. ring, and the counts are
// of its positions 1 .. ring: the whole ring of 4000, or the one block that cells repeating a
// shorter input hold (its copies are no coincidences of their own).
struct PatternChance {
    double full = 0, inverse = 0, zero = 0;
    double p = 1;
    Silence silence = Silence::none;
};
PatternChance patternChance(const Cells& cells, const PatternWant& want,
                            const PatternCounts& counts, int ring = ringLength);

// On the pattern chart placed by `g`: at each of the three scores n, -n and 0 a line from
// x = 0 as long as the expected number of positions.
std::vector<ChanceLine> patternMarks(const PatternChance& c, int fixedCount,
                                     const PatternGeometry& g);
