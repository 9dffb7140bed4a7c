#include "window/form1.h"

#include "core/colours.h"
#include "core/linebreak.h"
#include "views/autocorrelation.h"
#include "views/chance.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "views/widths.h"
#include "window/chartcanvas.h"

#include <QAction>

void Form1::Zufallsvergleich() {
    zufallsvergleich = !zufallsvergleich;
    menu.Zufallsvergleich->setChecked(zufallsvergleich);
    kennen();
}

// Over the view's own chart, so the readout and the saved picture show it as well.
void Form1::drawChance(const std::vector<ChanceLine>& lines) {
    for (const ChanceLine& l : lines) Picture1->drawLine(l.x1, l.y1, l.x2, l.y2, colour::chance);
}

void Form1::endReportWith(const ChanceP& c) {
    setText5(text5() + std::string(lineBreak) + chanceLine(c));
    // A comparison that can say nothing has no p; its line says so in words.
    if (c.silence == Silence::none) reportP = c.p;
}

void Form1::compareRuns(const RunTable& observed) {
    const Share share = stretchShare(cells, start, breite);
    drawChance(histogramMarks(expectedRuns(share.cells, share.p()),
                              histogramGeometry(maxLength, topCount)));
    endReportWith(runsChanceP(observed, share));
}

void Form1::compareChanges(const RunTable& observed) {
    const Share share = stretchShare(cells, start, breite);
    drawChance(histogramMarks(expectedChanges(share.cells, share.p()),
                              histogramGeometry(maxLength, topCount)));
    endReportWith(changesChanceP(observed, share));
}

void Form1::compareTemperature(const TextTemperature& t) {
    const TemperatureChance chance = temperatureChance(cells, start, breite, temperatureChances);
    drawChance(temperatureMarks(t, chance));
    endReportWith(temperatureChanceP(t, chance));
}

void Form1::compareAutocorrelation(const std::vector<std::int16_t>& counts) {
    const AutoChance chance = autoChance(cells, start, breite, counts);
    drawChance(autoMarks(chance, AutoGeometry::ofWindow(breite)));
    endReportWith({chance.p, chance.silence});
}

void Form1::comparePattern(const PatternWant& want, const PatternCounts& counts) {
    const PatternChance chance = patternChance(cells, want, counts);
    drawChance(patternMarks(chance, want.fixedCount, patternGeometry(want.fixedCount)));
    endReportWith({chance.p, chance.silence});
}

void Form1::compareWidths(const WidthChartScale& scale) {
    drawChance(widthMarks(widthScan, scale));
    const WidthChance chance = widthChance(cells, start);
    endReportWith({chance.p, chance.silence});
}
