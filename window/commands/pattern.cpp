#include "window/form1.h"

#include "core/numtext.h"
#include "document/viewresults.h"
#include "views/pattern.h"
#include "window/chartcanvas.h"

void Form1::muszeig() {
    Anzeige = viewTag::pattern;
    patternPanel();
    const PatternWant p = patternWant(muster);
    const int n = p.fixedCount;
    // A pattern without fixed characters still gets a chart with its zero line in the middle;
    // topCount keeps the chart's readout height, so the readout reads 0 along that line.
    const PatternGeometry g = patternGeometry(n);
    topCount = g.readoutTop();

    Picture2->show();
    // The scores come from the packed kernel at once; the progress box still counts through
    // every position, as the search goes.
    for (int s = 1; s <= ringLength; ++s) {
        Picture2->clear();
        Picture2->printText(numText(s) + " ", false);
    }
    Picture2->hide();

    doc.keep(patternResult(cells, muster, zufallsvergleich, doc.comparedBlock()));
}

void Form1::Muster() {
    inputMode = InputMode::pattern;
    muszeig();
}
