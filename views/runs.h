#pragma once

#include "core/cells.h"
#include "core/numtext.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the run count and the change-distance scan leave behind: the table and its
// statistics, under the names of the window's fields.
struct RunStats {
    RunTable runTable{};
    std::int16_t topLength = 0;
    float topCount = 0;
    std::int16_t maxLength = 0;
    std::int16_t topSymbol = 0;
    std::uint8_t over500 = 0;
};

// Runs and distances longer than this are counted at this length.
inline constexpr int longestCounted = 500;

// Counts the closed runs of `cells` from `start` to `last` (both inclusive) by symbol
// (column 1 ones, column 0 zeros) and length; row 0 holds the weights. The run still open
// at `last` is not counted. `topLength` and `topSymbol` are the values of the previous
// count: they stay when no run closes.
RunStats countRuns(const Cells& cells, int start, int last, std::int16_t topLength,
                   std::int16_t topSymbol);

// Records, for every change from `start` to `last`, the distance back to the previous
// change of its kind (column 1 "1->0", column 0 "0->1"); row 0 holds the number of changes
// of each kind. `topLength` and `topSymbol` stay when no change is recorded.
RunStats scanChanges(const Cells& cells, int start, int last, std::int16_t topLength,
                     std::int16_t topSymbol);

// A filled box of a chart in user units; without a colour it takes the canvas's drawing
// colour.
struct ChartBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<std::uint32_t> colour;
};

struct Histogram {
    float width = 0, height = 0;
    std::vector<ChartBox> bars;
};

// Where the histogram puts a length and a count, in the chart's user units, and back. The
// drawing, the chance marks, the pointer readout and a click all ask this one place.
struct HistogramGeometry {
    int maxLength = 0; // lengths 1 to maxLength have bars
    float base = 0;    // the bars stand on y = base (the highest count)

    float width() const { return static_cast<float>(maxLength + 2); }
    float height() const { return base + 2; }
    // The bar of the ones (or "1->0", column 1) reaches from L + 0.5 to L + 0.9, that of the
    // zeros (column 0) from there to L + 1.1.
    float left(int length, int column) const {
        return static_cast<float>(length + (column == 1 ? 0.5 : 0.9));
    }
    float right(int length, int column) const {
        return static_cast<float>(length + (column == 1 ? 0.9 : 1.1));
    }
    // The top of a bar of this count.
    float top(float count) const { return base - count; }
    // The height of an expected count; above the chart it is held on the top edge.
    float expectedTop(double count) const {
        return static_cast<float>(std::max(0.0, base - count));
    }
    // The length whose two bars lie under x (both bars of L read L).
    long long lengthAt(float x) const { return floorWhole(x - 0.5); }
    // c just below the top edge of a bar of count c.
    long long countAt(float y) const { return floorWhole(base + 1.0 - y); }
};

// The geometry of the histogram of these statistics (lengths beyond 500 are not drawn).
HistogramGeometry histogramGeometry(int maxLength, float topCount);
HistogramGeometry histogramGeometry(const RunStats& stats);

// Two bars per length (or distance) from 1 to `maxLength`, standing on y = `topCount`:
// the ones (or "1->0") in the drawing colour, the zeros (or "0->1") light red beside them.
Histogram histogram(const RunStats& stats);
// The same bars placed by `g` (lengths 1 to g.maxLength).
Histogram histogram(const RunStats& stats, const HistogramGeometry& g);

// The reports of the run-length and the change-distance view (UTF-8, CR LF breaks).
std::string runReport(const RunStats& stats);
std::string changeReport(const RunStats& stats);

// The lines of a run-statistics report joined with CR LF. When a length or distance was held
// at 500 (over500 is 1), a note on it ends the report, in all three views alike.
std::string statsReport(std::vector<std::string> lines, std::uint8_t over500);
