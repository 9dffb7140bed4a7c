#include "window/form1.h"

#include "core/numtext.h"
#include "document/viewresults.h"
#include "sources/filesource.h"
#include "views/raster.h"
#include "views/widths.h"
#include "window/chartcanvas.h"
#include "window/fileio.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

// The document's: the cells from "Start =" on, or for an imported file longer than the cells
// the file itself from the same place on (bounded reads at that place only).
Form1::WidthData Form1::widthData() const {
    return doc.widthData();
}

void Form1::Breite_suchen() {
    Anzeige = viewTag::widths;
    widthPanel();
    const WidthData data = widthData();
    widthScan = scanWidths(data.codes, data.start, data.origin, true);

    doc.keep(widthsResult(widthScan, data.codes, cells, start, zufallsvergleich));
}

int Form1::chosenWidthAt(float X) const {
    return widthScan.scores.empty() ? 0 : chosenWidth(widthScan, X);
}

int Form1::lagWidth(float X) const {
    return widthFromLag(X, AutoGeometry{breite + 1, static_cast<int>(halfWidth)});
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
