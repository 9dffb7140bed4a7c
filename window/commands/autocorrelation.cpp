#include "window/form1.h"

#include "core/colours.h"
#include "core/numtext.h"
#include "views/autocorrelation.h"
#include "window/chartcanvas.h"

void Form1::Autokorrelation() {
    Anzeige = viewTag::autocorrelation;
    // May raise breite to 10, which refreshes this view once from inside the panel.
    correlationPanel();
    const int width = breite;
    const AutoGeometry g = AutoGeometry::ofWindow(width);
    const int half = g.half;
    halfWidth = static_cast<float>(half);

    Picture2->show();
    // The counts come from the packed kernel at once; the progress box still shows every
    // tenth lag in turn, so the user sees the same counter as while counting cell by cell.
    const AutoResult r = autoExtremes(autoCounts(cells, start, width), half);
    for (int i = 0; i <= width; ++i) {
        const int lag = i - half;
        if (lag % 10 == 0) {
            Picture2->clear();
            Picture2->printText(numText(static_cast<float>(lag)) + " ", false);
        }
    }
    Picture2->hide();

    Picture1->setScale(g.width(), g.height());
    Picture1->clear();
    Picture1->drawLine(g.x(r.iBest), 0, g.x(r.iBest), 1, colour::lightRed);
    Picture1->drawLine(g.x(r.iWorst), 0, g.x(r.iWorst), 1, colour::lightRed);
    Picture1->drawLine(0, g.y(r.best), g.width(), g.y(r.best), colour::green);
    Picture1->drawLine(0, g.y(r.worst), g.width(), g.y(r.worst), colour::green);
    Picture1->plot(g.x(0), g.y(r.counts[0]));
    for (int i = 1; i <= width; ++i)
        Picture1->lineTo(g.x(i), g.y(r.counts[static_cast<std::size_t>(i)]));

    setText5(autoReport(r, width, halfWidth));
    if (zufallsvergleich) compareAutocorrelation(r.counts);
}
