// The width view's report and the geometry of its chart.
#include "views/widths.h"

#include "core/linebreak.h"
#include "core/numtext.h"

#include <algorithm>
#include <cmath>

namespace {

// A share in per cent to one decimal; short of all (or above none) it keeps as many more
// decimals as it takes not to read 100 (or 0).
std::string percent(double share) {
    double scale = 10;
    double shown = std::round(share * 100 * scale) / scale;
    while (scale < 1e5 && ((shown >= 100 && share < 1) || (shown <= 0 && share > 0))) {
        scale *= 10;
        shown = std::round(share * 100 * scale) / scale;
    }
    return numText(static_cast<float>(shown));
}

std::string widthList(const std::vector<int>& widths) {
    std::string s;
    for (int w : widths) s += numText(w);
    return s;
}

} // namespace

std::string widthReport(const WidthScan& scan) {
    const std::string none = "Keine Breite fällt auf.";
    std::string r;
    auto line = [&](const std::string& text) {
        if (!r.empty()) r += lineBreak;
        r += text;
    };
    // A file says how much of it was scanned, and over which widths.
    auto scanned = [&] {
        if (scan.origin != WidthOrigin::file) return;
        const int widest = widestFor(scan.cellCount);
        line(widest >= narrowestWidth
                 ? "Breiten" + numText(narrowestWidth) + " bis" + numText(widest) + " in" +
                       numText(scan.cellCount) + " Zeichen der Datei ab Zeichen" +
                       numText(static_cast<double>(scan.start)) + "."
                 : "Gesucht in" + numText(scan.cellCount) + " Zeichen der Datei ab Zeichen" +
                       numText(static_cast<double>(scan.start)) + ".");
    };
    switch (scan.verdict) {
    case WidthVerdict::tooFewCells:
        line(none);
        if (scan.origin == WidthOrigin::file)
            line("Ab Zeichen" + numText(static_cast<double>(scan.start)) + " der Datei bleiben" +
                 numText(scan.cellCount) + " Zeichen, zu wenig für zwei Zeilen.");
        else
            line("Ab Zelle" + numText(static_cast<double>(scan.start)) +
                 (scan.cellCount == 1 ? " bleibt 1 Zelle"
                                      : " bleiben" + numText(scan.cellCount) + " Zellen") +
                 ", zu wenig für zwei Zeilen.");
        return r;
    case WidthVerdict::oneSymbol:
        line(none);
        line(scan.origin == WidthOrigin::file
                 ? "Alle" + numText(scan.cellCount) + " Zeichen der Datei ab Zeichen" +
                       numText(static_cast<double>(scan.start)) + " sind gleich, jede Breite passt."
                 : "Alle Zellen ab" + numText(static_cast<double>(scan.start)) +
                       " sind gleich, jede Breite passt.");
        return r;
    case WidthVerdict::noneStands: {
        const WidthScore* top = nullptr;
        for (int w = narrowestWidth; w <= scan.lastWidth(); ++w) {
            const WidthScore& g = scan.at(w);
            if (g.twoLines && (!top || g.share > top->share)) top = &g;
        }
        // No width stands out, so none is named, not even as the likeliest: the report says
        // only how far the best agreement stays from chance.
        line(none);
        line("Höchstens" + percent(top->share) + " % gleichen der Zelle darüber,");
        line("zufällig wären es" + percent(top->expectation) + " %.");
        scanned();
        return r;
    }
    case WidthVerdict::noLines: {
        // Far from chance, yet no width above its neighbours: runs, or a texture without
        // lines. No width is offered as the most likely one.
        const WidthScore& far = scan.at(scan.farWidth);
        line(none);
        line("Die Folge ist nicht zufällig, sie ordnet sich aber zu keinen Zeilen:");
        line("bei Breite" + numText(far.width) + " gleichen" + percent(far.share) +
             " % der Zelle darüber, zufällig wären es" + percent(far.expectation) + " %,");
        line("bei den Breiten daneben ebenso.");
        scanned();
        return r;
    }
    case WidthVerdict::bitGroups: {
        // The bits of bytes or pairs hang together, which is no line of a picture.
        const WidthScore& g = scan.at(scan.group);
        const WidthScore& twice = scan.at(2 * scan.group);
        line(none);
        line("Benachbarte Bits hängen zusammen, in Gruppen zu" + numText(scan.group) +
             (scan.group == 8 ? " wie in Bytes:" : ":"));
        line("bei Breite" + numText(g.width) + " gleichen" + percent(g.share) +
             " % der Zelle darüber, bei Breite" + numText(twice.width) + percent(twice.share) +
             " %,");
        line("zufällig wären es" + percent(g.expectation) + " %. Eine Zeilenbreite ist das nicht.");
        scanned();
        return r;
    }
    case WidthVerdict::found:
        break;
    }
    const WidthSuggestion& first = scan.suggestions.front();
    const WidthScore& s = scan.at(first.width);
    line("Die auffälligste Breite ist" + numText(first.width) + ".");
    line("Dort gleichen" + numText(s.agreements) + " von" + numText(s.pairs) +
         (scan.origin == WidthOrigin::file ? " Zeichen dem Zeichen darüber,"
                                           : " Zellen der Zelle darüber,"));
    line("das sind" + percent(s.share) + " %, zufällig wären es" + percent(s.expectation) + " %.");
    if (first.multiples.size() == 1)
        line("Auch das Vielfache" + widthList(first.multiples) + " fällt auf.");
    else if (!first.multiples.empty())
        line("Auch die Vielfachen" + widthList(first.multiples) + " fallen auf.");
    for (std::size_t k = 1; k < scan.suggestions.size(); ++k) {
        const WidthSuggestion& o = scan.suggestions[k];
        line("Auch" + numText(o.width) + " fällt auf" +
             (o.multiples.empty() ? "" : ", mit" + widthList(o.multiples)) + ".");
    }
    if (const long long at = pictureStart(scan); at >= 0)
        line("Die Zeilen des Bildes beginnen bei Zeichen" +
             numText(static_cast<double>(scan.start + scan.lineStart)) +
             " der Datei, für Bild „Start =“" + numText(static_cast<double>(at)) + ".");
    scanned();
    if (first.width > widestWidth)
        line("Das Raster zeigt höchstens" + numText(widestWidth) + " Zeichen je Zeile.");
    return r;
}

namespace {
// The logarithmic part of the axis: from 150 at its left end to 4096 at its right.
const double wideSpan = std::log(static_cast<double>(widestScanned) / widestWidth);
} // namespace

float widthChartEdge(double v) {
    if (v <= widestWidth) return static_cast<float>(v - 1);
    return static_cast<float>(rasterUnits + wideUnits * std::log(v / widestWidth) / wideSpan);
}

float widthChartWidth(const WidthScan& scan) {
    return widthChartEdge(std::max(scan.lastWidth(), widestWidth));
}

WidthChartScale widthChartScale(const WidthScan& scan) {
    double low = scan.scores.front().expectation;
    double high = low;
    for (int w = narrowestWidth; w <= scan.lastWidth(); ++w) {
        const WidthScore& g = scan.at(w);
        if (g.twoLines) {
            low = std::min(low, g.share);
            high = std::max(high, g.share);
        }
    }
    const double spare = std::max((high - low) / 10, 0.01);
    const double top = std::min(1.0, high + spare);
    const double bottom = std::max(0.0, low - spare);
    return {static_cast<float>(top), static_cast<float>(top - bottom)};
}

int widthAt(float x) {
    if (x < rasterUnits) {
        const long long w = floorWhole(static_cast<double>(x)) + narrowestWidth;
        return static_cast<int>(std::clamp<long long>(w, narrowestWidth, widestWidth));
    }
    // The unit of width w reaches from the edge of w - 1 to that of w.
    const double v = widestWidth * std::exp((x - rasterUnits) / wideUnits * wideSpan);
    return static_cast<int>(
        std::clamp<long long>(floorWhole(v) + 1, widestWidth + 1, widestScanned));
}

int chosenWidth(const WidthScan& scan, float x) {
    int best = 0;
    float nearest = snapWidths;
    for (const WidthSuggestion& s : scan.suggestions) {
        const float d = std::abs(widthChartX(s.width) - x);
        if (d <= nearest && (best == 0 || d < nearest)) {
            best = s.width;
            nearest = d;
        }
    }
    return best != 0 ? best : widthAt(x);
}

int widthFromLag(float x, const AutoGeometry& g) {
    const float lag = g.lagAt(x);
    const float w = std::abs(lag);
    if (w < narrowestWidth || w > widestWidth) return 0;
    return static_cast<int>(w);
}
