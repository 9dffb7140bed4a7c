#pragma once

#include "core/cells.h"
#include "core/colours.h"
#include "core/numtext.h"
#include "views/runs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The text temperature: the run counts of the run-length view ranked by frequency, their
// logarithms fitted with a straight line over the rank, and 2.71 raised to its negative slope.

// The run counts by rank: index 0 unused, 1 to 2 * maxLength. `marker` is 1 where the count
// is of runs of ones, 0 for runs of zeros.
struct RankedCounts {
    std::vector<float> value;
    std::vector<std::uint8_t> marker;
};

// For each length in turn the count of the ones, then of the zeros, sorted by falling count;
// equal counts keep that order.
RankedCounts rankCounts(const RunTable& runTable, int maxLength);

struct LineFit {
    double a = 0; // intercept
    double b = 0; // slope
};

// Least squares over the points (i, logCount[i]), i = 1 to n.
LineFit fitLogCounts(const std::vector<float>& logCount, int n);

struct ChartLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t colour = colour::magenta;
};

// Where the temperature chart puts a rank and a logarithm, in the chart's user units, and
// back: bars hang from y = top - 0.1 downwards as far as the log count, the fitted line runs
// over the same ranks. The drawing, the chance lines and the readout all ask this one place.
struct TemperatureGeometry {
    int n = 0;      // ranks 1 to n have bars
    double top = 0; // the baseline of the bars

    float width() const { return static_cast<float>(n + 1); }
    float height() const { return static_cast<float>(top + 0.5); }
    // The bar of rank i reaches from i - 0.5 to i.
    float left(int rank) const { return static_cast<float>(rank - 0.5); }
    float right(int rank) const { return static_cast<float>(rank); }
    float barTop(float logCount) const { return static_cast<float>(top - logCount - 0.1); }
    // A line of the fit's kind (or a chance line) runs from rank 1 to rank n, drawn from
    // x = 0.75 to n - 0.25; its height for the value v of the line.
    float lineStart() const { return 0.75f; }
    float lineEnd() const { return static_cast<float>(n - 0.25); }
    double lineY(double value) const { return top - 0.1 - value; }
    // The rank whose bar lies under x, or the next one right of the gap after it.
    static long long rankAt(float x) { return floorWhole(x + 0.5); }
};

struct TextTemperature {
    RankedCounts ranked; // values are the logarithms for ranks 1 to n
    int n = 0;           // ranks with a count of at least 1
    double top = 0;      // baseline of the bars
    LineFit fit;
    float temperature = 1;
    float width = 0, height = 0;
    std::vector<ChartBox> bars;
    std::optional<ChartLine> line;

    TemperatureGeometry geometry() const { return {n, top}; }
};

TextTemperature textTemperature(const RunTable& runTable, int maxLength);

// The report (UTF-8, CR LF breaks), with the note on lengths over 500 when over500 is 1.
std::string temperatureReport(int n, float temperature, std::uint8_t over500);
