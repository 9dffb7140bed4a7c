#pragma once

#include "views/autocorrelation.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "views/widths.h"
#include "views/words.h"

#include <string>
#include <vector>

// The axes drawn around a chart when the window has room for them: ticks at places in the
// chart's own user units, each labelled with the value the readout names there, so an axis,
// the readout and a click never disagree. The places come from each view's geometry.
struct AxisTick {
    float at = 0; // x or y in the chart's user units
    std::string label;
};

struct ChartAxis {
    std::string caption;
    std::vector<AxisTick> ticks;
};

struct ChartAxes {
    ChartAxis x, y;
};

// Round values from lo to hi, at most `most` of them (at least two where the span allows),
// a step of 1, 2 or 5 times a power of ten; `whole` keeps the step at 1 or more.
std::vector<double> niceTicks(double lo, double hi, int most, bool whole);
// Digits after the comma that a step of this size needs (0 for whole steps).
int decimalsFor(double step);
// A number as a German reader writes it: decimal comma, groups of three digits apart from
// four digits on ("24 417", "78,1", "-0,5").
std::string germanNumber(double v, int decimals);

// `changes`: the change distances, otherwise the run lengths.
ChartAxes histogramAxes(const HistogramGeometry& g, bool changes, int mostX, int mostY);
ChartAxes temperatureAxes(const TemperatureGeometry& g, int mostX, int mostY);
ChartAxes autocorrelationAxes(const AutoGeometry& g, int mostX, int mostY);
ChartAxes patternAxes(const PatternGeometry& g, int mostX, int mostY);
// The words by value, each tick in the middle of its bar and labelled in binary, as the
// readout names it; the counts up the side.
ChartAxes wordAxes(const WordGeometry& g, int mostX, int mostY);
// `width` is the chart's width in user units (widthChartWidth).
ChartAxes widthAxes(const WidthScan& scan, const WidthChartScale& scale, float width, int mostX,
                    int mostY);
