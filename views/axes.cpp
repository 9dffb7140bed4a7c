#include "views/axes.h"

#include "core/say.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

double niceStep(double span, int most, bool whole) {
    const double rough = span / std::max(1, most - 1);
    double step = std::pow(10.0, std::floor(std::log10(rough > 0 ? rough : 1.0)));
    for (const double f : {1.0, 2.0, 5.0, 10.0})
        if (f * step >= rough * (1 - 1e-9)) {
            step *= f;
            break;
        }
    return whole ? std::max(1.0, std::round(step)) : step;
}

double stepOf(const std::vector<double>& ticks) {
    return ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
}

// Ticks of a linear axis: value v at user place place(v).
template <typename Place>
ChartAxis linearAxis(std::string caption, double lo, double hi, int most, bool whole, Place place,
                     bool percent = false) {
    ChartAxis axis{std::move(caption), {}};
    const std::vector<double> values = niceTicks(lo, hi, most, whole);
    const int decimals = whole ? 0 : decimalsFor(stepOf(values));
    for (const double v : values)
        axis.ticks.push_back(
            {static_cast<float>(place(v)), germanNumber(v, decimals) + (percent ? " %" : "")});
    return axis;
}

} // namespace

std::vector<double> niceTicks(double lo, double hi, int most, bool whole) {
    if (!(hi >= lo)) return {};
    if (hi == lo) return {lo};
    const double step = niceStep(hi - lo, std::max(2, most), whole);
    std::vector<double> out;
    // The first multiple of the step at or above lo; sums of steps drift, products do not.
    const double first = std::ceil(lo / step - 1e-9);
    for (double k = first;; ++k) {
        double v = k * step;
        if (std::fabs(v) < step * 1e-9) v = 0; // no "-0"
        if (v > hi + step * 1e-9) break;
        out.push_back(v);
    }
    return out;
}

int decimalsFor(double step) {
    int d = 0;
    while (d < 6 && std::fabs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) >
                        1e-6 * std::pow(10.0, d))
        ++d;
    return d;
}

std::string germanNumber(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, decimals), std::fabs(v));
    std::string text(buf);
    // Rounded to nothing, a negative value has no sign.
    const bool negative = v < 0 && text.find_first_not_of("0.") != std::string::npos;
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    const std::string rest = point == std::string::npos ? "" : "," + text.substr(point + 1);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole.size() > 4 && i > 0 && (whole.size() - i) % 3 == 0) grouped += ' ';
        grouped += whole[i];
    }
    return (negative ? "-" : "") + grouped + rest;
}

ChartAxes histogramAxes(const HistogramGeometry& g, bool changes, int mostX, int mostY) {
    // A length's tick stands between its two bars; a count's at the top edge of a bar of it.
    return {linearAxis(changes ? say::tx("Achse", "Abstand") : say::tx("Achse", "Lauflänge"), 1,
                       std::max(1, g.maxLength), mostX, true, [&](double l) { return l + 0.8; }),
            linearAxis(say::tx("Achse", "Anzahl"), 0, std::max(0.0f, std::floor(g.base)), mostY,
                       true, [&](double c) { return g.top(static_cast<float>(c)); })};
}

ChartAxes wordAxes(const WordGeometry& g, int mostX, int mostY) {
    ChartAxes axes;
    axes.x.caption = say::tx("Achse", "Wort");
    // Labels of k digits need room: fewer of them the longer the words.
    const int most = std::max(2, mostX * 4 / std::max(4, g.bits + 1));
    for (const double v : niceTicks(0, (1 << g.bits) - 1, most, true)) {
        const int word = static_cast<int>(v);
        axes.x.ticks.push_back({(g.left(word) + g.right(word)) / 2, wordText(word, g.bits)});
    }
    axes.y = linearAxis(say::tx("Achse", "Anzahl"), 0, std::max(0.0, std::floor(g.top)), mostY,
                        true, [&](double c) { return g.countTop(c); });
    return axes;
}

ChartAxes temperatureAxes(const TemperatureGeometry& g, int mostX, int mostY) {
    // The tick of a rank in the middle of its bar; the logarithm at the height a bar reaches.
    return {linearAxis(say::tx("Achse", "Rang"), 1, std::max(1, g.n), mostX, true,
                       [](double r) { return r - 0.25; }),
            linearAxis(say::tx("Achse", "ln Anzahl"), 0, std::max(0.0, g.top), mostY, false,
                       [&](double v) { return g.lineY(v); })};
}

ChartAxes autocorrelationAxes(const AutoGeometry& g, int mostX, int mostY) {
    return {linearAxis(say::tx("Achse", "Verschiebung"), -g.half, g.cells - 1 - g.half, mostX, true,
                       [&](double lag) { return g.x(static_cast<int>(lag) + g.half); }),
            linearAxis(say::tx("Achse", "Anteil gleich"), 0, 1, mostY, false,
                       [](double s) { return 1 - s; })};
}

ChartAxes patternAxes(const PatternGeometry& g, int mostX, int mostY) {
    // Labelled with the symbol the readout names there: the cell at which the pattern begins.
    return {linearAxis(say::tx("Achse", "Symbol"), 1, ringLength, mostX, true,
                       [](double n) { return n - 1; }),
            linearAxis(say::tx("Achse", "Punktzahl"), -g.half, g.half, mostY, true,
                       [&](double c) { return g.y(static_cast<int>(c)); })};
}

ChartAxes widthAxes(const WidthScan& scan, const WidthChartScale& scale, float width, int mostX,
                    int mostY) {
    ChartAxes axes;
    // The raster's widths in even steps over their part of the chart; behind them the
    // logarithmic part gets round widths of its own, no closer than the even ones.
    const float gap = width / static_cast<float>(std::max(2, mostX));
    const float rasterPart = widthChartEdge(widestWidth);
    const int mostRaster = std::max(2, static_cast<int>(rasterPart / std::max(gap, 1e-6f)));
    axes.x = linearAxis(say::tx("Achse", "Breite"), narrowestWidth, widestWidth, mostRaster, true,
                        [](double w) { return widthChartX(static_cast<int>(w)); });
    const int last = scan.scores.empty() ? widestWidth : scan.lastWidth();
    float lastAt = axes.x.ticks.empty() ? 0 : axes.x.ticks.back().at;
    for (const int w : {200, 300, 500, 1000, 2000, 4000}) {
        if (w > last) break;
        const float at = widthChartX(w);
        if (at - lastAt < gap * 0.8f) continue;
        axes.x.ticks.push_back({at, germanNumber(w, 0)});
        lastAt = at;
    }
    const double low = scale.top - scale.height;
    axes.y = linearAxis(say::tx("Achse", "Anteil gleich"), std::max(0.0, low),
                        std::min(1.0, double(scale.top)), mostY, false,
                        [&](double s) { return widthChartY(scale, s); });
    return axes;
}
