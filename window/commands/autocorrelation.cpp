#include "window/form1.h"

#include "core/colours.h"
#include "core/numtext.h"
#include "views/autocorrelation.h"
#include "window/chartcanvas.h"

void Form1::Autokorrelation() {
    Anzeige = viewTag::autocorrelation;
    // May raise breite to 10, which refreshes this view once from inside the panel.
    correlationPanel();
    halfWidth = static_cast<float>(autoHalfWidth(breite));
    const int width = breite;
    const int half = autoHalfWidth(width);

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

    const double cellsInWindow = width + 1;
    Picture1->setScale(static_cast<float>(cellsInWindow), 1);
    Picture1->clear();
    const double rBest = r.best / cellsInWindow;
    const double rWorst = r.worst / cellsInWindow;
    Picture1->drawLine(static_cast<float>(r.iBest + 0.5), 0, static_cast<float>(r.iBest + 0.5), 1,
                       colour::lightRed);
    Picture1->drawLine(static_cast<float>(r.iWorst + 0.5), 0, static_cast<float>(r.iWorst + 0.5), 1,
                       colour::lightRed);
    Picture1->drawLine(0, static_cast<float>(1 - rBest), static_cast<float>(cellsInWindow),
                       static_cast<float>(1 - rBest), colour::green);
    Picture1->drawLine(0, static_cast<float>(1 - rWorst), static_cast<float>(cellsInWindow),
                       static_cast<float>(1 - rWorst), colour::green);
    Picture1->plot(0.5f, static_cast<float>(1 - r.counts[0] / cellsInWindow));
    for (int i = 1; i <= width; ++i)
        Picture1->lineTo(
            static_cast<float>(i + 0.5),
            static_cast<float>(1 - r.counts[static_cast<std::size_t>(i)] / cellsInWindow));

    setText5(autoReport(r, width, halfWidth));
    if (zufallsvergleich) compareAutocorrelation(r.counts);
}
