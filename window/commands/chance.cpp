#include "window/form1.h"

#include "core/colours.h"
#include "core/linebreak.h"
#include "core/numtext.h"
#include "sources/typed.h"
#include "views/autocorrelation.h"
#include "views/chance.h"
#include "views/pattern.h"
#include "views/runs.h"
#include "views/temperature.h"
#include "views/widths.h"
#include "window/chartcanvas.h"

#include <QAction>

#include <algorithm>

namespace {

// The length of the block the cells repeat where the program filled them by repeating a
// shorter input (typed input, a file of fewer than 4001 symbols); 0 otherwise. Its copies
// agree with it because the program made them so, not by chance: a comparison covers the
// block once.
int repeatedBlock(const Form1& f) {
    const bool repeating =
        f.Auswahl == sourceTag::typed ||
        (f.Auswahl == sourceTag::imported && f.importSource && repeats(*f.importSource));
    if (!repeating) return 0;
    const int n = repeatedLength(f.cells);
    return n < cellCount ? n : 0;
}

std::string blockLine(int n) {
    return "Die Folge wiederholt" + numText(n) + " Zeichen; verglichen werden nur diese.";
}

} // namespace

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

// A stretch longer than the block the cells repeat is compared over its first block.
void Form1::compareRuns(const RunTable& observed) {
    const Share share = stretchShare(cells, start, breite);
    drawChance(histogramMarks(expectedRuns(share.cells, share.p()),
                              histogramGeometry(maxLength, topCount)));
    if (const int n = repeatedBlock(*this); n > 0 && n < share.cells) {
        setText5(text5() + std::string(lineBreak) + blockLine(n));
        const int last = start + n - 1;
        endReportWith(runsChanceP(countRuns(cells, start, last, 0, 0).runTable,
                                  stretchShare(cells, start, last)));
        return;
    }
    endReportWith(runsChanceP(observed, share));
}

void Form1::compareChanges(const RunTable& observed) {
    const Share share = stretchShare(cells, start, breite);
    drawChance(histogramMarks(expectedChanges(share.cells, share.p()),
                              histogramGeometry(maxLength, topCount)));
    if (const int n = repeatedBlock(*this); n > 0 && n < share.cells) {
        setText5(text5() + std::string(lineBreak) + blockLine(n));
        const int last = start + n - 1;
        endReportWith(changesChanceP(scanChanges(cells, start, last, 0, 0).runTable,
                                     stretchShare(cells, start, last)));
        return;
    }
    endReportWith(changesChanceP(observed, share));
}

void Form1::compareTemperature(const TextTemperature& t) {
    if (const int n = repeatedBlock(*this); n > 0 && n < stretchShare(cells, start, breite).cells) {
        const int last = start + n - 1;
        const RunStats block = countRuns(cells, start, last, 0, 0);
        const TemperatureChance chance = temperatureChance(cells, start, last, temperatureChances);
        drawChance(temperatureMarks(t, chance));
        setText5(text5() + std::string(lineBreak) + blockLine(n));
        endReportWith(temperatureChanceP(textTemperature(block.runTable, block.maxLength), chance));
        return;
    }
    const TemperatureChance chance = temperatureChance(cells, start, breite, temperatureChances);
    drawChance(temperatureMarks(t, chance));
    endReportWith(temperatureChanceP(t, chance));
}

void Form1::compareAutocorrelation(const std::vector<std::int16_t>& counts) {
    const AutoChance chance = autoChance(cells, start, breite, counts);
    drawChance(autoMarks(chance, AutoGeometry::ofWindow(breite)));
    // A window longer than the block: a window of the block's cells, whose lags then meet
    // each cell of the block once.
    if (const int n = repeatedBlock(*this); n > 0 && n < breite + 1) {
        const AutoChance block = autoChance(cells, start, n - 1, autoCounts(cells, start, n - 1));
        setText5(text5() + std::string(lineBreak) + blockLine(n));
        endReportWith({block.p, block.silence});
        return;
    }
    endReportWith({chance.p, chance.silence});
}

void Form1::comparePattern(const PatternWant& want, const PatternCounts& counts) {
    const PatternChance chance = patternChance(cells, want, counts);
    drawChance(patternMarks(chance, want.fixedCount, patternGeometry(want.fixedCount)));
    // The ring holds the block several times: the positions of one block, on a ring of its
    // cells.
    if (const int n = repeatedBlock(*this); n > 0 && n < ringLength) {
        const std::vector<std::int32_t> score = patternScores(cells, want);
        PatternCounts once;
        for (int s = 1; s <= n; ++s) {
            const int sc = score[static_cast<std::size_t>(s)];
            once.fullCount += want.fixedCount > 0 && sc == want.fixedCount;
            once.inverseCount += want.fixedCount > 0 && sc == -want.fixedCount;
            once.zeroCount += sc == 0;
        }
        const PatternChance block = patternChance(cells, want, once, n);
        setText5(text5() + std::string(lineBreak) + blockLine(n));
        endReportWith({block.p, block.silence});
        return;
    }
    endReportWith({chance.p, chance.silence});
}

void Form1::compareWidths(const WidthChartScale& scale) {
    drawChance(widthMarks(widthScan, scale));
    const WidthChance chance = widthChance(cells, start);
    endReportWith({chance.p, chance.silence});
}
