#include "window/form1.h"

#include "core/numtext.h"
#include "views/autocorrelation.h"
#include "views/axes.h"
#include "views/pattern.h"
#include "views/raster.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "window/chartcanvas.h"
#include "window/viewtable.h"

namespace {
// A whole number as the readout prints it, with its blank.
std::string whole(long long v) {
    return numText(static_cast<int>(v)) + " ";
}

// The readout of the grown window: each number after its name (in the language spoken), with
// the program's decimal comma in either.
std::string named(const char* name, long long v) {
    return Form1::tr(name).toStdString() + " " + germanNumber(static_cast<double>(v), 0);
}
constexpr const char* dot = " · ";
std::string sharePercent(double share) {
    return Form1::tr("%1 % gleich")
        .arg(QString::fromStdString(germanNumber(share * 100, 1)))
        .toStdString();
}
} // namespace

// Where the pointer stands, in the terms of the chart on show (each view's own readout).
void Form1::Picture1_MouseMove(float X, float Y) {
    if (!(Anzeige == viewTag::raster)) Picture3->clear();
    readoutView = Anzeige;
    if (const ViewRow* row = viewRow(Anzeige); row && row->readout)
        showReadout((this->*row->readout)(X, Y));
}

// A click on the chart: in the views that choose a width by it, the raster at that width.
void Form1::Picture1_Click(float X, float Y) {
    (void)Y; // only the width counts, whatever the height
    const ViewRow* row = viewRow(Anzeige);
    if (!row || !row->clickWidth) return;
    // The raster's lines reach 150 cells; a wider width opens the picture view.
    if (const int w = (this->*row->clickWidth)(X); w > rasterWidest)
        showPictureAt(w);
    else if (w != 0)
        showRasterAt(w);
}

std::string Form1::autocorrelationReadout(float X, float Y) const {
    // Single precision, as the lag and the share are single-precision values. The half window
    // is the one the chart was drawn with.
    const AutoGeometry g{breite + 1, static_cast<int>(halfWidth)};
    if (grown())
        return named(QT_TRANSLATE_NOOP("Form1", "Verschiebung"),
                     static_cast<long long>(g.lagAt(X))) +
               dot + sharePercent(g.shareAt(Y));
    return numText(g.lagAt(X)) + " " + " : " + numText(g.shareAt(Y)) + " ";
}

std::string Form1::histogramReadout(float X, float Y) const {
    const HistogramGeometry g = histogramGeometry(maxLength, topCount);
    if (grown())
        return named(Anzeige == viewTag::changes ? QT_TRANSLATE_NOOP("Form1", "Abstand")
                                                 : QT_TRANSLATE_NOOP("Form1", "Länge"),
                     g.lengthAt(X)) +
               dot + named(QT_TRANSLATE_NOOP("Form1", "Anzahl"), g.countAt(Y));
    return whole(g.lengthAt(X)) + " : " + whole(g.countAt(Y));
}

std::string Form1::temperatureReadout(float X, float) const {
    if (grown()) return named(QT_TRANSLATE_NOOP("Form1", "Rang"), TemperatureGeometry::rankAt(X));
    return whole(TemperatureGeometry::rankAt(X));
}

std::string Form1::patternReadout(float X, float Y) const {
    const PatternGeometry g = PatternGeometry::fromReadoutTop(topCount);
    if (grown())
        return named(QT_TRANSLATE_NOOP("Form1", "Symbol"), g.cellAt(X)) + dot +
               named(QT_TRANSLATE_NOOP("Form1", "Punktzahl"), g.scoreAt(Y));
    return whole(g.cellAt(X)) + " : " + whole(g.scoreAt(Y));
}

std::string Form1::widthReadout(float X, float) const {
    // The width under the pointer and the share of cells there that equal the one above.
    const int w = widthAt(X);
    const bool none =
        widthScan.scores.empty() || w > widthScan.lastWidth() || !widthScan.at(w).twoLines;
    if (grown())
        return named(QT_TRANSLATE_NOOP("Form1", "Breite"), w) +
               (none ? "" : dot + sharePercent(widthScan.at(w).share));
    if (none) return numText(w) + " ";
    return numText(w) + " " + " : " + numText(static_cast<float>(widthScan.at(w).share)) + " ";
}

// Line and column counted from 1, the symbol as "Start =" counts it.
std::string Form1::pictureReadout(const PictureCell& cell) const {
    if (grown())
        return named(QT_TRANSLATE_NOOP("Form1", "Zeile"), cell.line + 1) + dot +
               named(QT_TRANSLATE_NOOP("Form1", "Spalte"), cell.column + 1) + dot +
               named(QT_TRANSLATE_NOOP("Form1", "Zeichen"), cell.symbol);
    auto n = [](long long v) { return QString::fromStdString(numText(static_cast<double>(v))); };
    // Line, column and the symbol's number, each a letter or two before its number.
    return tr("Z%1 S%2 Nr.%3")
        .arg(n(cell.line + 1), n(cell.column + 1), n(cell.symbol))
        .toStdString();
}
