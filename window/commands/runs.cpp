#include "window/form1.h"

#include "views/runs.h"
#include "views/temperature.h"
#include "window/chartcanvas.h"

namespace {

RunStats statsOf(const Form1& f) {
    RunStats s;
    s.runTable = f.runTable;
    s.topLength = f.topLength;
    s.topCount = f.topCount;
    s.maxLength = f.maxLength;
    s.topSymbol = f.topSymbol;
    s.over500 = f.over500;
    return s;
}

void store(Form1& f, const RunStats& s) {
    f.runTable = s.runTable;
    f.topLength = s.topLength;
    f.topCount = s.topCount;
    f.maxLength = s.maxLength;
    f.topSymbol = s.topSymbol;
    f.over500 = s.over500;
}

void drawHistogram(ChartCanvas& canvas, const RunStats& stats) {
    const Histogram h = histogram(stats);
    canvas.setScale(h.width, h.height);
    canvas.clear();
    for (const ChartBox& bar : h.bars) canvas.fillBox(bar.x1, bar.y1, bar.x2, bar.y2, bar.colour);
}

} // namespace

void Form1::laufen() {
    runPanel();
    // The change distances fill the table themselves.
    if (Anzeige == viewTag::changes) return;
    store(*this, countRuns(cells, start, breite, topLength, topSymbol));
}

void Form1::Lauflänge() {
    Anzeige = viewTag::runs;
    laufen();
    const RunStats stats = statsOf(*this);
    setText5(runReport(stats));
    drawHistogram(*Picture1, stats);
    if (zufallsvergleich) compareRuns(stats.runTable);
}

void Form1::Texttemperatur() {
    Anzeige = viewTag::temperature;
    laufen();
    const TextTemperature t = textTemperature(runTable, maxLength);
    // The chart comes before the report in this view.
    Picture1->setScale(t.width, t.height);
    Picture1->clear();
    for (const ChartBox& bar : t.bars)
        Picture1->fillBox(bar.x1, bar.y1, bar.x2, bar.y2, bar.colour);
    if (t.line) Picture1->drawLine(t.line->x1, t.line->y1, t.line->x2, t.line->y2, t.line->colour);
    setText5(temperatureReport(t.n, t.temperature, over500));
    if (zufallsvergleich) compareTemperature(t);
}

void Form1::Wechselabstand() {
    Anzeige = viewTag::changes;
    laufen();
    store(*this, scanChanges(cells, start, breite, topLength, topSymbol));
    const RunStats stats = statsOf(*this);
    setText5(changeReport(stats));
    drawHistogram(*Picture1, stats);
    if (zufallsvergleich) compareChanges(stats.runTable);
}
