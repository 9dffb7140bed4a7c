#include "window/form1.h"

#include "core/colours.h"
#include "core/numtext.h"
#include "views/widths.h"
#include "window/chartcanvas.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

Form1::WidthData Form1::widthData() const {
    const int from = std::clamp<int>(start, 0, lastCell);
    return {std::vector<std::uint8_t>(cells.begin() + from, cells.end()), from, WidthOrigin::cells};
}

void Form1::Breite_suchen() {
    Anzeige = viewTag::widths;
    widthPanel();
    const WidthData data = widthData();
    widthScan = scanWidths(data.codes, data.start, data.origin);

    // The share of every width as a curve over the widths, higher shares higher up; chance
    // as a green line across; the suggested widths marked from top to bottom, the most
    // striking in magenta. Widths beyond the raster's lie on a logarithmic scale behind it.
    const WidthChartScale scale = widthChartScale(widthScan);
    const float chartWidth = widthChartWidth(widthScan);
    Picture1->setScale(chartWidth, scale.height);
    Picture1->clear();
    for (std::size_t k = 0; k < widthScan.suggestions.size(); ++k) {
        const float x = widthChartX(widthScan.suggestions[k].width);
        Picture1->drawLine(x, 0, x, scale.height, k == 0 ? colour::magenta : colour::lightRed);
    }
    const float chance = widthChartY(scale, widthScan.scores.front().expectation);
    Picture1->drawLine(0, chance, chartWidth, chance, colour::green);
    bool begun = false;
    for (int w = narrowestWidth; w <= widthScan.lastWidth(); ++w) {
        const WidthScore& s = widthScan.at(w);
        if (!s.twoLines) break;
        const float x = widthChartX(s.width);
        const float y = widthChartY(scale, s.share);
        if (begun) {
            Picture1->lineTo(x, y);
        } else {
            Picture1->plot(x, y);
            begun = true;
        }
    }

    setText5(widthReport(widthScan));
    if (zufallsvergleich) compareWidths(scale);
}

void Form1::Picture1_Click(float X, float Y) {
    (void)Y; // only the width counts, whatever the height
    int w = 0;
    if (Anzeige == viewTag::widths && !widthScan.scores.empty())
        w = chosenWidth(widthScan, X);
    else if (Anzeige == viewTag::autocorrelation)
        w = widthFromLag(X, halfWidth);
    if (w == 0) return;
    if (w <= widestWidth) {
        showRasterAt(w);
        return;
    }
    // Wider lines than the raster holds: its widest, and a line under it that says so.
    showRasterAt(widestWidth);
    setText5("Breite" + numText(w) + " ist breiter als das Raster, es zeigt" +
             numText(widestWidth) + " Zeichen je Zeile.");
    Text5->show();
    Text5->raise();
}

void Form1::showRasterAt(int w) {
    // As the user would: the structure view, whose panel may move "Start =" and "Breite ="
    // into its ranges (and rebuild the raster as it does), then "Breite =" to the width.
    Struktur();
    // After the correlation view "Breite =" cannot go below 10; a width chosen here can.
    if (HScroll2->minimum() > w) HScroll2->setMinimum(narrowestWidth);
    if (HScroll2->value() != w)
        HScroll2->setValue(w);
    else
        anzeige(); // breite is already w, but the sequence may have changed since
}
