#include "window/form1.h"

#include "core/numtext.h"
#include "window/chartcanvas.h"

#include <cmath>

namespace {
std::string whole(double v) {
    return numText(static_cast<int>(floorWhole(v))) + " ";
}
} // namespace

// Where the pointer stands, in the terms of the chart on show.
void Form1::Picture1_MouseMove(float X, float Y) {
    if (!(Anzeige == viewTag::raster)) Picture3->clear();
    if (Anzeige == viewTag::autocorrelation) {
        // Single precision, as the lag and the share are single-precision values.
        const float lag = std::floor(X - halfWidth);
        const float share = 1.0f - Y;
        Picture3->printText(numText(lag) + " " + " : " + numText(share) + " ", true);
    } else if (Anzeige == viewTag::changes || Anzeige == viewTag::runs) {
        Picture3->printText(whole(X - 0.5) + " : " + whole(topCount + 1.0 - Y), true);
    } else if (Anzeige == viewTag::temperature) {
        Picture3->printText(whole(X + 0.5), true);
    } else if (Anzeige == viewTag::pattern) {
        Picture3->printText(whole(X + 1.5) + " : " + whole(topCount - Y), true);
    } else if (Anzeige == viewTag::widths) {
        // The width under the pointer and the share of cells there that equal the one above.
        const int w = widthAt(X);
        if (widthScan.scores.empty() || w > widthScan.lastWidth() || !widthScan.at(w).twoLines)
            Picture3->printText(numText(w) + " ", true);
        else
            Picture3->printText(numText(w) + " " + " : " +
                                    numText(static_cast<float>(widthScan.at(w).share)) + " ",
                                true);
    }
}
