#pragma once

#include "core/cells.h"
#include "views/stats.h"

#include <cstdint>
#include <vector>

struct WidthScan;
struct WidthChartScale;

// The widths 2 .. 150 that have two lines from `start` on (start held to 0 .. 4000), each
// tested on its own: how many pairs of cells one line apart both hold the rarer symbol of
// the cells start .. 4000, against the same number of that symbol arranged at random. Given
// that number, a width's agreements follow from these pairs and from the cells within one
// line of either end, which have a partner on one side only; the test leaves those out. p
// for the width that strays furthest, corrected for the number of widths tested.
struct WidthChance {
    int widths = 0;     // how many widths were tested
    int width = 0;      // the width that strays furthest from chance; 0 when none was tested
    double largest = 0; // its deviation, in standard deviations of a normal with the same p
    double p = 1;
    Silence silence = Silence::none; // one symbol, or too few cells for two lines
};
WidthChance widthChance(const Cells& cells, int start);
// The same over `count` codes (at most mostScanned of them): the symbols of a file that the
// width view scanned, so that its p is of the data its curve and band show.
WidthChance widthChance(const std::uint8_t* codes, int count);

// The standard deviation of the share of agreeing pairs at `width` among `cells` cells that
// hold `ones` ones arranged at random (exact; the pairs overlap, and the cells at either end
// take part in one pair only).
double widthSpread(int cells, int ones, int width);

// On the width chart of `scan`, drawn at `scale`: the expected share, and a band of two
// standard deviations (widthSpread) above and below it, across the widths the chart draws,
// held within the chart.
std::vector<ChanceLine> widthMarks(const WidthScan& scan, const WidthChartScale& scale);
