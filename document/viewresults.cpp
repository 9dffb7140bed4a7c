/*
 * Builds each chart view's ViewResult from what the view was computed of: a list of ChartOps in
 * the chart's user units, a report text and, with the comparison on, chance lines plus a closing p
 * line. The helpers in the first anonymous namespace only append ops or text to the result. The
 * run lengths and change distances share histogramResult and histogramCompared, which are given
 * the view's expected-table, counting and p functions as pointers. Each comparing view follows the
 * same order: chance marks first, then the block sentence where the cells repeat a block shorter
 * than what is compared, then the p line last, so the report ends with p.
 */
#include "document/viewresults.h"

#include "core/colours.h"
#include "core/linebreak.h"
#include "core/numtext.h"
#include "core/say.h"
#include "sources/typed.h"
#include "views/chance.h"

#include <utility>

namespace {

// Every chart made here begins with these two ops, ahead of any bar or line.
void scale(ViewResult& r, float width, float height) {
    r.chart.push_back({ChartOp::Kind::scale, width, height, 0, 0, {}});
    r.chart.push_back({ChartOp::Kind::clear, 0, 0, 0, 0, {}});
}

void fill(ViewResult& r, const ChartBox& b) {
    r.chart.push_back({ChartOp::Kind::fill, b.x1, b.y1, b.x2, b.y2, b.colour});
}

// Without a colour the op carries none of its own.
void line(ViewResult& r, float x1, float y1, float x2, float y2,
          std::optional<std::uint32_t> colour = std::nullopt) {
    r.chart.push_back({ChartOp::Kind::line, x1, y1, x2, y2, colour});
}

// Over the view's own chart, so the readout and the saved picture show it as well.
void drawChance(ViewResult& r, const std::vector<ChanceLine>& lines) {
    // Each chance line goes into the chart in the chance colour and is also kept in r.chance.
    for (const ChanceLine& l : lines) {
        line(r, l.x1, l.y1, l.x2, l.y2, colour::chance);
        r.chance.push_back(l);
    }
}

// Said before p where the comparison covers the block the cells repeat, not the stretch.
void blockLine(ViewResult& r, int block) {
    // The block length replaces the %1 placeholder in the sentence.
    r.text += std::string(lineBreak) +
              say::fill(say::tx("Zufallsvergleich",
                                "Die Folge wiederholt%1 Zeichen; verglichen werden nur diese."),
                        {numText(block)});
}

// The p line is appended to whatever report the view already wrote.
void endReportWith(ViewResult& r, const ChanceP& c) {
    r.text += std::string(lineBreak) + chanceLine(c);
    // A comparison that can say nothing has no p; its line says so in words.
    if (c.silence == Silence::none) r.p = c.p;
}

// Runs and changes differ here only in tag and report; the bars come straight from the counted
// histogram.
ViewResult histogramResult(std::string_view view, const RunStats& stats, std::string report) {
    ViewResult r;
    r.view = view;
    r.text = std::move(report);
    const Histogram h = histogram(stats);
    scale(r, h.width, h.height);
    for (const ChartBox& bar : h.bars) fill(r, bar);
    return r;
}

} // namespace

namespace {

// The run lengths and the change distances alike: what chance gives each bar, and p, over the
// stretch or, where it is longer than the block the cells repeat, over its first block.
ViewResult histogramCompared(ViewResult r, const Cells& cells, int start, int breite,
                             const RunStats& stats, int block,
                             ExpectedTable (*expected)(int cells, double p),
                             RunStats (*count)(const Cells&, int, int, std::int16_t, std::int16_t),
                             ChanceP (*chanceP)(const RunTable&, Share)) {
    // The expectation is laid on the observed histogram's geometry (its longest length and highest
    // count), so chance marks line up with the bars drawn before.
    const Share share = stretchShare(cells, start, breite);
    drawChance(r, histogramMarks(expected(share.cells, share.p()),
                                 histogramGeometry(stats.maxLength, stats.topCount)));
    // Example: 7 typed symbols repeated over a stretch of 100 cells gives block 7 < 100, so p is
    // recounted over cells start to start + 6 only. The marks drawn above still describe the whole
    // stretch.
    if (block > 0 && block < share.cells) {
        blockLine(r, block);
        // Inclusive end, so the range holds exactly block cells.
        const int last = start + block - 1;
        endReportWith(
            r, chanceP(count(cells, start, last, 0, 0).runTable, stretchShare(cells, start, last)));
        return r;
    }
    // No shorter block: the counts already made over the stretch are reused.
    endReportWith(r, chanceP(stats.runTable, share));
    return r;
}

} // namespace

ViewResult runsResult(const Cells& cells, int start, int breite, const RunStats& stats, bool chance,
                      int block) {
    // Runs pair expectedRuns with countRuns for the block recount.
    ViewResult r = histogramResult(viewTag::runs, stats, runReport(stats));
    if (!chance) return r;
    return histogramCompared(std::move(r), cells, start, breite, stats, block, expectedRuns,
                             countRuns, runsChanceP);
}

ViewResult changesResult(const Cells& cells, int start, int breite, const RunStats& stats,
                         bool chance, int block) {
    // Same as runs, but the block recount uses scanChanges and the change tables.
    ViewResult r = histogramResult(viewTag::changes, stats, changeReport(stats));
    if (!chance) return r;
    return histogramCompared(std::move(r), cells, start, breite, stats, block, expectedChanges,
                             scanChanges, changesChanceP);
}

ViewResult temperatureResult(const Cells& cells, int start, int breite, const RunStats& stats,
                             bool chance, TemperatureChanceCache& cache, int block) {
    const TextTemperature t = textTemperature(stats.runTable, stats.maxLength);
    ViewResult r;
    r.view = viewTag::temperature;
    scale(r, t.width, t.height);
    for (const ChartBox& bar : t.bars) fill(r, bar);
    // The temperature chart has an optional line besides its bars.
    if (t.line) line(r, t.line->x1, t.line->y1, t.line->x2, t.line->y2, t.line->colour);
    r.text = temperatureReport(t.n, t.temperature, stats.over500);
    if (!chance) return r;
    // Unlike the histograms, the marks here come from the block's own simulation, and p compares
    // the block's temperature with it.
    if (block > 0 && block < stretchShare(cells, start, breite).cells) {
        const int last = start + block - 1;
        const RunStats once = countRuns(cells, start, last, 0, 0);
        // The simulation is kept in cache, so repeating the view need not simulate again.
        const TemperatureChance c = temperatureChance(cells, start, last, cache);
        drawChance(r, temperatureMarks(t, c));
        blockLine(r, block);
        endReportWith(r, temperatureChanceP(textTemperature(once.runTable, once.maxLength), c));
        return r;
    }
    const TemperatureChance c = temperatureChance(cells, start, breite, cache);
    drawChance(r, temperatureMarks(t, c));
    endReportWith(r, temperatureChanceP(t, c));
    return r;
}

ViewResult autocorrelationResult(const Cells& cells, int start, int breite, bool chance,
                                 int block) {
    // The window holds breite + 1 cells, so counts runs from lag 0 to breite; the curve below
    // reads every entry.
    const AutoGeometry g = AutoGeometry::ofWindow(breite);
    const AutoResult a = autoExtremes(autoCounts(cells, start, breite), g.half);
    ViewResult r;
    r.view = viewTag::autocorrelation;
    // One op per lag plus the few fixed ops.
    r.chart.reserve(static_cast<std::size_t>(breite) + 16);
    scale(r, g.width(), g.height());
    // Red verticals at the best and worst lag, green horizontals at their counts.
    line(r, g.x(a.iBest), 0, g.x(a.iBest), 1, colour::lightRed);
    line(r, g.x(a.iWorst), 0, g.x(a.iWorst), 1, colour::lightRed);
    line(r, 0, g.y(a.best), g.width(), g.y(a.best), colour::green);
    line(r, 0, g.y(a.worst), g.width(), g.y(a.worst), colour::green);
    // The curve starts with plot at lag 0 and continues with lineTo through lag breite.
    r.chart.push_back({ChartOp::Kind::plot, g.x(0), g.y(a.counts[0]), 0, 0, {}});
    for (int i = 1; i <= breite; ++i)
        r.chart.push_back(
            {ChartOp::Kind::lineTo, g.x(i), g.y(a.counts[static_cast<std::size_t>(i)]), 0, 0, {}});
    r.text = autoReport(a, breite, static_cast<float>(g.half));
    if (!chance) return r;
    const AutoChance c = autoChance(cells, start, breite, a.counts);
    drawChance(r, autoMarks(c, g));
    // A window longer than the block: a window of the block's cells, whose lags then meet
    // each cell of the block once.
    if (block > 0 && block < breite + 1) {
        const AutoChance once =
            autoChance(cells, start, block - 1, autoCounts(cells, start, block - 1));
        blockLine(r, block);
        endReportWith(r, {once.p, once.silence});
        return r;
    }
    endReportWith(r, {c.p, c.silence});
    return r;
}

// Scores are read at ring positions 1 to ringLength, one tick each, above or below the red zero
// line.
ViewResult patternResult(const Cells& cells, const std::string& muster, bool chance, int block) {
    const PatternWant p = patternWant(muster);
    const PatternGeometry g = patternGeometry(p.fixedCount);
    const std::vector<std::int32_t> score = patternScores(cells, p);
    ViewResult r;
    r.view = viewTag::pattern;
    r.chart.reserve(ringLength + 16);
    scale(r, g.width(), g.height());
    line(r, 0, g.y(0), g.width(), g.y(0), colour::lightRed);
    for (int s = 1; s <= ringLength; ++s) {
        const int sc = score[static_cast<std::size_t>(s)];
        line(r, g.x(s), g.tickTop(sc), g.x(s), g.tickBottom(sc));
    }
    const PatternCounts counts = patternCounts(score, p.fixedCount);
    r.text = patternReport(muster, counts);
    if (!chance) return r;
    const PatternChance c = patternChance(cells, p, counts);
    drawChance(r, patternMarks(c, p.fixedCount, g));
    // The ring holds the block several times: the positions of one block, on a ring of its
    // cells.
    if (block > 0 && block < ringLength) {
        // Counts only the first block's positions, as patternCounts does for the whole ring.
        PatternCounts once;
        for (int at = 1; at <= block; ++at) {
            const int sc = score[static_cast<std::size_t>(at)];
            // With no fixed symbols a score of 0 would equal both fixedCount and its inverse; the
            // guard keeps such positions only in zeroCount.
            once.fullCount += p.fixedCount > 0 && sc == p.fixedCount;
            once.inverseCount += p.fixedCount > 0 && sc == -p.fixedCount;
            once.zeroCount += sc == 0;
        }
        const PatternChance b = patternChance(cells, p, once, block);
        blockLine(r, block);
        endReportWith(r, {b.p, b.silence});
        return r;
    }
    endReportWith(r, {c.p, c.silence});
    return r;
}

ViewResult widthsResult(const WidthScan& scan, std::span<const std::uint8_t> scanned,
                        const Cells& cells, int start, bool chance) {
    // The share of every width as a curve over the widths, higher shares higher up; chance
    // as a green line across; the suggested widths marked from top to bottom, the most
    // striking in magenta. Widths beyond the raster's lie on a logarithmic scale behind it.
    const WidthChartScale s = widthChartScale(scan);
    const float chartWidth = widthChartWidth(scan);
    ViewResult r;
    r.view = viewTag::widths;
    scale(r, chartWidth, s.height);
    // The suggested widths are drawn before the curve, so the curve lies over them.
    for (std::size_t k = 0; k < scan.suggestions.size(); ++k) {
        const float x = widthChartX(scan.suggestions[k].width);
        line(r, x, 0, x, s.height, k == 0 ? colour::magenta : colour::lightRed);
    }
    // The chance line takes its height from the first score's expectation, so the scan must hold
    // at least one score.
    const float expected = widthChartY(s, scan.scores.front().expectation);
    line(r, 0, expected, chartWidth, expected, colour::green);
    bool begun = false;
    // The curve ends at the first width without two lines; the first point is a plot, the rest
    // lineTo.
    for (int w = narrowestWidth; w <= scan.lastWidth(); ++w) {
        const WidthScore& score = scan.at(w);
        if (!score.twoLines) break;
        const ChartOp::Kind kind = begun ? ChartOp::Kind::lineTo : ChartOp::Kind::plot;
        r.chart.push_back({kind, widthChartX(score.width), widthChartY(s, score.share), 0, 0, {}});
        begun = true;
    }
    r.text = widthReport(scan);
    if (!chance) return r;
    drawChance(r, widthMarks(scan, s));
    // A file scan with its read symbols at hand is compared over those symbols; anything else over
    // the cells from start.
    const WidthChance c = scan.origin == WidthOrigin::file && !scanned.empty()
                              ? widthChance(scanned.data(), static_cast<int>(scanned.size()))
                              : widthChance(cells, start);
    endReportWith(r, {c.p, c.silence});
    return r;
}

ViewResult pictureResult(const PictureLayout& layout) {
    ViewResult r;
    r.view = viewTag::picture;
    r.picture = layout;
    r.text = pictureReport(layout);
    return r;
}

ViewResult wordsResult(const WordCount& count, bool chance, WordChanceCache& cache) {
    ViewResult r;
    r.view = viewTag::words;
    r.text = wordReport(count);
    const WordGeometry g = wordGeometry(count);
    scale(r, g.width(), g.height());
    for (const WordBar& bar : wordBars(count, g))
        r.chart.push_back({ChartOp::Kind::fill, bar.x1, bar.y1, bar.x2, bar.y2, {}});
    if (!chance) return r;
    drawChance(r, wordMarks(count, g));
    endReportWith(r, wordChanceP(count, cache));
    return r;
}

// Typed input always counts as repeated; an imported file only when there is a source and repeats
// says so.
int repeatedBlock(const Tag& auswahl, const std::optional<FileSource>& source, const Cells& cells) {
    const bool repeating = auswahl == sourceTag::typed ||
                           (auswahl == sourceTag::imported && source && repeats(*source));
    if (!repeating) return 0;
    const int n = repeatedLength(cells);
    // A block as long as all cells repeats nothing, so it counts as none.
    return n < cellCount ? n : 0;
}

// The lines given here are drawn with no colour of their own and are not kept as chance lines.
ViewResult chartResult(std::string_view view, std::string report, float width, float height,
                       std::span<const ChartBox> bars, std::span<const ChanceLine> lines) {
    ViewResult r;
    r.view = view;
    r.text = std::move(report);
    scale(r, width, height);
    for (const ChartBox& bar : bars) fill(r, bar);
    for (const ChanceLine& l : lines) line(r, l.x1, l.y1, l.x2, l.y2);
    return r;
}

void compareWithChance(ViewResult& r, std::span<const ChanceLine> lines, const ChanceP& c) {
    // drawChance takes a vector, so the span is copied first.
    drawChance(r, std::vector<ChanceLine>(lines.begin(), lines.end()));
    endReportWith(r, c);
}
