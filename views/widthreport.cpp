// The width view's report and the geometry of its chart.
#include "views/widths.h"

#include "core/linebreak.h"
#include "core/numtext.h"
#include "core/say.h"

#include <algorithm>
#include <cmath>

namespace {

// A share in per cent to one decimal; short of all (or above none) it keeps as many more
// decimals as it takes not to read 100 (or 0).
std::string percent(double share) {
    // Starts at one decimal (scale 10, tenths of a per cent) and adds a decimal only while
    // rounding hides the difference from all or none. For example, share 0.9996 reads 100.0 at one
    // decimal, so the scale goes to 100 and it reads 99.96.
    double scale = 10;
    double shown = std::round(share * 100 * scale) / scale;
    // The scale stops at 1e5, five decimals, so a share below half of 1e-7 still reads 0. For
    // example, share 4e-7 stays 0 up to scale 1e4 and reads 0.00004 at 1e5.
    while (scale < 1e5 && ((shown >= 100 && share < 1) || (shown <= 0 && share > 0))) {
        scale *= 10;
        shown = std::round(share * 100 * scale) / scale;
    }
    return numText(static_cast<float>(shown));
}

// Puts nothing between the widths; the templates likewise place each %n straight after a word.
std::string widthList(const std::vector<int>& widths) {
    std::string s;
    for (int w : widths) s += numText(w);
    return s;
}

} // namespace

// Each verdict other than found writes its own lines and returns; found falls through to name the
// suggestions, with the line length first.
std::string widthReport(const WidthScan& scan) {
    const std::string none = say::tx("Breite suchen", "Keine Breite fällt auf.");
    std::string r;
    // The break goes only between lines, so the report never starts with one.
    auto line = [&](const std::string& text) {
        if (!r.empty()) r += lineBreak;
        r += text;
    };
    // A file says how much of it was scanned, and over which widths.
    auto scanned = [&] {
        // Cells need no account of the range; only a file says where the scan began and how far it
        // reached.
        if (scan.origin != WidthOrigin::file) return;
        const int widest = widestFor(scan.cellCount);
        // When the data are too short for even the narrowest width, no range of widths is named,
        // only the cells scanned.
        line(widest >= narrowestWidth
                 ? say::fill(say::tx("Breite suchen",
                                     "Breiten%1 bis%2 in%3 Zeichen der Datei ab Zeichen%4."),
                             {numText(narrowestWidth), numText(widest), numText(scan.cellCount),
                              numText(static_cast<double>(scan.start))})
                 : say::fill(
                       say::tx("Breite suchen", "Gesucht in%1 Zeichen der Datei ab Zeichen%2."),
                       {numText(scan.cellCount), numText(static_cast<double>(scan.start))}));
    };
    switch (scan.verdict) {
    case WidthVerdict::tooFewCells:
        line(none);
        if (scan.origin == WidthOrigin::file)
            line(say::fill(say::tx("Breite suchen", "Ab Zeichen%1 der Datei bleiben%2 Zeichen, zu "
                                                    "wenig für zwei Zeilen."),
                           {numText(static_cast<double>(scan.start)), numText(scan.cellCount)}));
        else
            line(say::fill(scan.cellCount == 1
                               ? say::tx("Breite suchen",
                                         "Ab Zelle%1 bleibt 1 Zelle, zu wenig für zwei Zeilen.")
                               : say::tx("Breite suchen",
                                         "Ab Zelle%1 bleiben%2 Zellen, zu wenig für zwei Zeilen."),
                           {numText(static_cast<double>(scan.start)), numText(scan.cellCount)}));
        return r;
    case WidthVerdict::oneSymbol:
        line(none);
        line(scan.origin == WidthOrigin::file
                 ? say::fill(say::tx("Breite suchen", "Alle%1 Zeichen der Datei ab Zeichen%2 "
                                                      "sind gleich, jede Breite passt."),
                             {numText(scan.cellCount), numText(static_cast<double>(scan.start))})
                 : say::fill(
                       say::tx("Breite suchen", "Alle Zellen ab%1 sind gleich, jede Breite passt."),
                       {numText(static_cast<double>(scan.start))}));
        return r;
    // Of the widths with two lines, the one with the highest share; on equal shares the narrower
    // one is kept, since only a strictly higher share replaces it.
    case WidthVerdict::noneStands: {
        const WidthScore* top = nullptr;
        for (int w = narrowestWidth; w <= scan.lastWidth(); ++w) {
            const WidthScore& g = scan.at(w);
            if (g.twoLines && (!top || g.share > top->share)) top = &g;
        }
        // No width stands out, so none is named, not even as the likeliest: the report says
        // only how far the best agreement stays from chance.
        line(none);
        line(say::fill(say::tx("Breite suchen", "Höchstens%1 % gleichen der Zelle darüber,"),
                       {percent(top->share)}));
        line(say::fill(say::tx("Breite suchen", "zufällig wären es%1 %."),
                       {percent(top->expectation)}));
        scanned();
        return r;
    }
    case WidthVerdict::noLines: {
        // Far from chance, yet no width above its neighbours: runs, or a texture without
        // lines. No width is offered as the most likely one.
        const WidthScore& far = scan.at(scan.farWidth);
        line(none);
        line(say::tx("Breite suchen",
                     "Die Folge ist nicht zufällig, sie ordnet sich aber zu keinen Zeilen:"));
        line(say::fill(say::tx("Breite suchen", "bei Breite%1 gleichen%2 % der Zelle darüber, "
                                                "zufällig wären es%3 %,"),
                       {numText(far.width), percent(far.share), percent(far.expectation)}));
        line(say::tx("Breite suchen", "bei den Breiten daneben ebenso."));
        scanned();
        return r;
    }
    case WidthVerdict::bitGroups: {
        // The bits of bytes or pairs hang together, which is no line of a picture.
        const WidthScore& g = scan.at(scan.group);
        const WidthScore& twice = scan.at(2 * scan.group);
        line(none);
        line(say::fill(
            scan.group == 8
                ? say::tx("Breite suchen",
                          "Benachbarte Bits hängen zusammen, in Gruppen zu%1 wie in Bytes:")
                : say::tx("Breite suchen", "Benachbarte Bits hängen zusammen, in Gruppen zu%1:"),
            {numText(scan.group)}));
        line(say::fill(
            say::tx("Breite suchen",
                    "bei Breite%1 gleichen%2 % der Zelle darüber, bei Breite%3%4 %,"),
            {numText(g.width), percent(g.share), numText(twice.width), percent(twice.share)}));
        line(say::fill(
            say::tx("Breite suchen", "zufällig wären es%1 %. Eine Zeilenbreite ist das nicht."),
            {percent(g.expectation)}));
        scanned();
        return r;
    }
    case WidthVerdict::found:
        break;
    }
    // The scan's verdict is found only with at least one suggestion, and the line length is pushed
    // before any further width, so front() is the line length.
    const WidthSuggestion& first = scan.suggestions.front();
    const WidthScore& s = scan.at(first.width);
    line(say::fill(say::tx("Breite suchen", "Die auffälligste Breite ist%1."),
                   {numText(first.width)}));
    line(say::fill(
        scan.origin == WidthOrigin::file
            ? say::tx("Breite suchen", "Dort gleichen%1 von%2 Zeichen dem Zeichen darüber,")
            : say::tx("Breite suchen", "Dort gleichen%1 von%2 Zellen der Zelle darüber,"),
        {numText(s.agreements), numText(s.pairs)}));
    line(say::fill(say::tx("Breite suchen", "das sind%1 %, zufällig wären es%2 %."),
                   {percent(s.share), percent(s.expectation)}));
    // The singular and plural templates differ, so one multiple and several are told apart.
    if (first.multiples.size() == 1)
        line(say::fill(say::tx("Breite suchen", "Auch das Vielfache%1 fällt auf."),
                       {widthList(first.multiples)}));
    else if (!first.multiples.empty())
        line(say::fill(say::tx("Breite suchen", "Auch die Vielfachen%1 fallen auf."),
                       {widthList(first.multiples)}));
    // The further suggestions, after the line length, each with its own multiples if any stand
    // out.
    for (std::size_t k = 1; k < scan.suggestions.size(); ++k) {
        const WidthSuggestion& o = scan.suggestions[k];
        line(o.multiples.empty()
                 ? say::fill(say::tx("Breite suchen", "Auch%1 fällt auf."), {numText(o.width)})
                 : say::fill(say::tx("Breite suchen", "Auch%1 fällt auf, mit%2."),
                             {numText(o.width), widthList(o.multiples)}));
    }
    // pictureStart gives -1 unless a found scan has a positive lineStart, so this line appears
    // only where a header was found before the lines.
    if (const long long at = pictureStart(scan); at >= 0)
        line(say::fill(say::tx("Breite suchen", "Die Zeilen des Bildes beginnen bei Zeichen%1 der "
                                                "Datei, für Bild „Start =“%2."),
                       {numText(static_cast<double>(scan.start + scan.lineStart)),
                        numText(static_cast<double>(at))}));
    scanned();
    // A line length beyond the raster's widest width is still named, but the raster can draw only
    // part of each line.
    if (first.width > widestWidth)
        line(say::fill(say::tx("Breite suchen", "Das Raster zeigt höchstens%1 Zeichen je Zeile."),
                       {numText(widestWidth)}));
    return r;
}

namespace {
// The logarithmic part of the axis: from 150 at its left end to 4096 at its right.
const double wideSpan = std::log(static_cast<double>(widestScanned) / widestWidth);
} // namespace

// Up to widestWidth the axis is linear, one unit a width, so width v ends at v - 1. Beyond it the
// log part fills wideUnits units after rasterUnits: v = widestScanned lands at rasterUnits +
// wideUnits.
float widthChartEdge(double v) {
    if (v <= widestWidth) return static_cast<float>(v - 1);
    return static_cast<float>(rasterUnits + wideUnits * std::log(v / widestWidth) / wideSpan);
}

// The chart reaches at least the end of the raster's part, even when the scan's last width is
// narrower.
float widthChartWidth(const WidthScan& scan) {
    return widthChartEdge(std::max(scan.lastWidth(), widestWidth));
}

// The range starts at the first score's chance level, so chance always lies on the chart, and
// widens to every drawn share. A tenth of the range, at least 0.01, is added on both sides within
// 0 and 1. For example, shares 0.5 to 0.7 give a top of 0.72 and a span of 0.24.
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

// In the linear part the unit is floored and offset by narrowestWidth, clamped to the raster's
// widths.
int widthAt(float x) {
    if (x < rasterUnits) {
        const long long w = floorWhole(static_cast<double>(x)) + narrowestWidth;
        return static_cast<int>(std::clamp<long long>(w, narrowestWidth, widestWidth));
    }
    // The unit of width w reaches from the edge of w - 1 to that of w.
    const double v = widestWidth * std::exp((x - rasterUnits) / wideUnits * wideSpan);
    // The inverse of the log mapping gives v between w - 1 and w, so flooring it and adding one
    // gives w, clamped to the widths beyond the raster.
    return static_cast<int>(
        std::clamp<long long>(floorWhole(v) + 1, widestWidth + 1, widestScanned));
}

// A click snaps to a suggested width within snapWidths units of it. Among several, a later one
// wins only when strictly nearer, so on a tie the earlier suggestion is chosen. With none near
// enough, the width under x is taken.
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

// The sign of the lag is dropped and the rest is truncated to a whole width, so -12.7 gives 12.
// Lags outside the raster's widths give 0.
int widthFromLag(float x, const AutoGeometry& g) {
    const float lag = g.lagAt(x);
    const float w = std::abs(lag);
    if (w < narrowestWidth || w > widestWidth) return 0;
    return static_cast<int>(w);
}
