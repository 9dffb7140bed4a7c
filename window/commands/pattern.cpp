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
    // topCount follows the chart so the readout reads 0 along that line.
    const int half = patternChartHalf(n);
    topCount = static_cast<float>(half + 0.5);

    Picture2->show();
    // The scores come from the packed kernel at once; the progress box still counts through
    // every position, as the search goes.
    const std::vector<std::int32_t> score = patternScores(cells, p);
    for (int s = 1; s <= ringLength; ++s) {
        Picture2->clear();
        Picture2->printText(numText(s) + " ", false);
    }
    Picture2->hide();

    Picture1->setScale(static_cast<float>(ringLength), static_cast<float>(2 * half));
    Picture1->clear();
    Picture1->drawLine(0, static_cast<float>(half), static_cast<float>(ringLength),
                       static_cast<float>(half), colour::lightRed);
    for (int s = 1; s <= ringLength; ++s) {
        const int height = half - score[static_cast<std::size_t>(s)];
        Picture1->drawLine(static_cast<float>(s - 0.5), static_cast<float>(height - 0.2),
                           static_cast<float>(s - 0.5), static_cast<float>(height + 0.2));
    }

    const PatternCounts counts = patternCounts(score, n);
    setText5(patternReport(muster, counts));
    if (zufallsvergleich) compareMuster(p, counts);
}

void Form1::Muster() {
    inputMode = InputMode::pattern;
    muszeig();
}
