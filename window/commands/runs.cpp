/*
 * Each run view sets Anzeige, calls laufen for the shared panel and run counts, then keeps a
 * result built from cells, start, breite and doc.runStats; for the change distances laufen skips
 * counting and scanChanges fills doc.runStats instead.
 */
#include "window/form1.h"

#include "document/viewresults.h"
#include "views/runs.h"

void Form1::laufen() {
    runPanel();
    // The change distances fill the table themselves.
    if (Anzeige == viewTag::changes) return;
    doc.runStats = countRuns(cells, start, breite, topLength, topSymbol);
}

void Form1::Lauflänge() {
    Anzeige = viewTag::runs;
    laufen();
    doc.keep(runsResult(cells, start, breite, doc.runStats, zufallsvergleich, doc.comparedBlock()));
}

void Form1::Texttemperatur() {
    Anzeige = viewTag::temperature;
    laufen();
    doc.keep(temperatureResult(cells, start, breite, doc.runStats, zufallsvergleich,
                               temperatureChances, doc.comparedBlock()));
}

void Form1::Wechselabstand() {
    // Anzeige is set before laufen, which checks it to skip the run count.
    Anzeige = viewTag::changes;
    laufen();
    doc.runStats = scanChanges(cells, start, breite, topLength, topSymbol);
    doc.keep(
        changesResult(cells, start, breite, doc.runStats, zufallsvergleich, doc.comparedBlock()));
}
