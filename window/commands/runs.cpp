#include "window/form1.h"

#include "document/viewresults.h"
#include "views/runs.h"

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
    doc.keep(runsResult(cells, start, breite, statsOf(*this), zufallsvergleich,
                        zufallsvergleich ? repeatedBlock(Auswahl, importSource, cells) : 0));
}

void Form1::Texttemperatur() {
    Anzeige = viewTag::temperature;
    laufen();
    doc.keep(temperatureResult(cells, start, breite, statsOf(*this), zufallsvergleich,
                               temperatureChances,
                               zufallsvergleich ? repeatedBlock(Auswahl, importSource, cells) : 0));
}

void Form1::Wechselabstand() {
    Anzeige = viewTag::changes;
    laufen();
    store(*this, scanChanges(cells, start, breite, topLength, topSymbol));
    doc.keep(changesResult(cells, start, breite, statsOf(*this), zufallsvergleich,
                           zufallsvergleich ? repeatedBlock(Auswahl, importSource, cells) : 0));
}
