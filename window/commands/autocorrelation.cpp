#include "window/form1.h"

#include "core/numtext.h"
#include "document/viewresults.h"
#include "views/autocorrelation.h"
#include "window/chartcanvas.h"

void Form1::Autokorrelation() {
    Anzeige = viewTag::autocorrelation;
    // May raise breite to 10, which refreshes this view once from inside the panel.
    correlationPanel();
    const int width = breite;
    const int half = autoHalfWidth(width);
    halfWidth = static_cast<float>(half);

    Picture2->show();
    // The counts come from the packed kernel at once; the progress box still shows every
    // tenth lag in turn, so the user sees the same counter as while counting cell by cell.
    for (int i = 0; i <= width; ++i) {
        const int lag = i - half;
        if (lag % 10 == 0) {
            Picture2->clear();
            Picture2->printText(numText(static_cast<float>(lag)) + " ", false);
        }
    }
    Picture2->hide();

    doc.keep(autocorrelationResult(cells, start, width, zufallsvergleich, doc.comparedBlock()));
}
