#include "window/form1.h"

#include "core/colours.h"
#include "core/numtext.h"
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
    const std::vector<std::int32_t> score = patternScores(cells, p);
    for (int s = 1; s <= ringLength; ++s) {
        Picture2->clear();
        Picture2->printText(numText(s) + " ", false);
    }
    Picture2->hide();

    Picture1->setScale(g.width(), g.height());
    Picture1->clear();
    Picture1->drawLine(0, g.y(0), g.width(), g.y(0), colour::lightRed);
    for (int s = 1; s <= ringLength; ++s) {
        const int sc = score[static_cast<std::size_t>(s)];
        Picture1->drawLine(g.x(s), g.tickTop(sc), g.x(s), g.tickBottom(sc));
    }

    const PatternCounts counts = patternCounts(score, n);
    setText5(patternReport(muster, counts));
    if (zufallsvergleich) comparePattern(p, counts);
}

void Form1::Muster() {
    inputMode = InputMode::pattern;
    muszeig();
}
