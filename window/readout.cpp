#include "window/form1.h"

#include "core/numtext.h"
#include "views/raster.h"
#include "window/chartcanvas.h"
#include "window/viewtable.h"

#include <cmath>

namespace {
std::string whole(double v) {
    return numText(static_cast<int>(floorWhole(v))) + " ";
}
} // namespace

// Where the pointer stands, in the terms of the chart on show (each view's own readout).
void Form1::Picture1_MouseMove(float X, float Y) {
    if (!(Anzeige == viewTag::raster)) Picture3->clear();
    readoutView = Anzeige;
    if (const ViewRow* row = viewRow(Anzeige); row && row->readout)
        Picture3->printText((this->*row->readout)(X, Y), true);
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
    // Single precision, as the lag and the share are single-precision values.
    const float lag = std::floor(X - halfWidth);
    const float share = 1.0f - Y;
    return numText(lag) + " " + " : " + numText(share) + " ";
}

std::string Form1::histogramReadout(float X, float Y) const {
    return whole(X - 0.5) + " : " + whole(topCount + 1.0 - Y);
}

std::string Form1::temperatureReadout(float X, float) const {
    return whole(X + 0.5);
}

std::string Form1::patternReadout(float X, float Y) const {
    return whole(X + 1.5) + " : " + whole(topCount - Y);
}

std::string Form1::widthReadout(float X, float) const {
    // The width under the pointer and the share of cells there that equal the one above.
    const int w = widthAt(X);
    if (widthScan.scores.empty() || w > widthScan.lastWidth() || !widthScan.at(w).twoLines)
        return numText(w) + " ";
    return numText(w) + " " + " : " + numText(static_cast<float>(widthScan.at(w).share)) + " ";
}
