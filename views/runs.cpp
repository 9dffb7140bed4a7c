/*
 * Walks a stretch of cells once to fill a RunStats table with either closed run lengths
 * (countRuns) or distances between like changes (scanChanges). Both pass each finished item to
 * record, which keeps the most frequent length and the longest one. histogram turns a table into
 * bars placed by a HistogramGeometry. runReport and changeReport turn it into text, ending through
 * statsReport.
 */
#include "runs.h"

#include "core/colours.h"
#include "core/linebreak.h"
#include "core/numtext.h"
#include "core/say.h"

#include <algorithm>

namespace {

// The kinds of change by column: 0 "0->1", 1 "1->0".
const char* const kindText[2] = {"0->1", "1->0"};

const char* kindOf(std::int16_t symbol) {
    // Only 0 and 1 are ever stored; anything else reads as the kind of column 0.
    return kindText[symbol == 1 ? 1 : 0];
}

// The stretch lies inside the sequence; a last cell beyond it counts up to the last cell.
bool stretchInside(int start, int& last) {
    // A start outside 0..lastCell fails and the caller returns its fresh stats. last is only ever
    // lowered, so a last below start leaves the caller's loop empty.
    if (start < 0 || start > lastCell) return false;
    last = std::min(last, lastCell);
    return true;
}

// Only a strictly higher count takes over topCount, so on a tie the first length to reach it keeps
// topLength and topSymbol.
void record(RunStats& s, int length, int symbol) {
    float& count = s.runTable[static_cast<std::size_t>(length)][static_cast<std::size_t>(symbol)];
    count += 1;
    if (count > s.topCount) {
        s.topCount = count;
        s.topSymbol = static_cast<std::int16_t>(symbol);
        s.topLength = static_cast<std::int16_t>(length);
    }
    if (length > s.maxLength) s.maxLength = static_cast<std::int16_t>(length);
}

} // namespace

RunStats countRuns(const Cells& cells, int start, int last, std::int16_t topLength,
                   std::int16_t topSymbol) {
    RunStats s;
    s.topLength = topLength;
    s.topSymbol = topSymbol;
    if (!stretchInside(start, last)) return s;
    // The first cell opens a run of length 1; a run is recorded only when a different cell ends
    // it.
    std::uint8_t prev = cells[static_cast<std::size_t>(start)];
    int len = 1;
    for (int i = start + 1; i <= last; ++i) {
        const std::uint8_t c = cells[static_cast<std::size_t>(i)];
        if (c == prev) {
            // A run past 500 stays at 500 and sets over500, so a run of 600 lands in row 500.
            if (++len > longestCounted) {
                len = longestCounted;
                s.over500 = 1;
            }
        } else {
            const int symbol = prev == codeOne ? 1 : 0;
            record(s, len, symbol);
            // Row 0 sums cells, not runs. With a as codeOne, the stretch a b b b a records a ones
            // run of 1 and a zeros run of 3, giving weights 1:3; the last a stays open.
            s.runTable[0][static_cast<std::size_t>(symbol)] += static_cast<float>(len);
            len = 1;
            prev = c;
        }
    }
    return s;
}

RunStats scanChanges(const Cells& cells, int start, int last, std::int16_t topLength,
                     std::int16_t topSymbol) {
    RunStats s;
    s.topLength = topLength;
    s.topSymbol = topSymbol;
    if (!stretchInside(start, last)) return s;
    std::uint8_t prev = cells[static_cast<std::size_t>(start)];
    // distance[1] counts for the next "1->0" change, distance[0] for the next "0->1".
    int distance[2] = {1, 1};
    // Only the kind that can come first advances until the first change.
    bool armed[2] = {prev != codeOne, prev == codeOne};
    for (int i = start + 1; i <= last; ++i) {
        const std::uint8_t c = cells[static_cast<std::size_t>(i)];
        if (c == prev) {
            for (int k = 1; k >= 0; --k) {
                // Once armed, each distance grows by one per unchanged cell and is held at 500
                // with over500 set.
                if (armed[k] && ++distance[k] > longestCounted) {
                    distance[k] = longestCounted;
                    s.over500 = 1;
                }
            }
        } else {
            const int kind = prev == codeOne ? 1 : 0;
            // A change away from codeOne is kind 1; only its own distance resets, while the other
            // kind keeps counting. For a a b a this records (2, 1) at the b, then (1, 0) at the
            // last a.
            record(s, distance[kind], kind);
            s.runTable[0][static_cast<std::size_t>(kind)] += 1;
            distance[kind] = 1;
            prev = c;
            armed[0] = armed[1] = true;
        }
    }
    return s;
}

HistogramGeometry histogramGeometry(int maxLength, float topCount) {
    // The base is the top count, so the tallest bar's top is y = 0.
    return {std::clamp(maxLength, 0, longestCounted), topCount};
}

HistogramGeometry histogramGeometry(const RunStats& stats) {
    return histogramGeometry(stats.maxLength, stats.topCount);
}

Histogram histogram(const RunStats& stats) {
    return histogram(stats, histogramGeometry(stats));
}

Histogram histogram(const RunStats& stats, const HistogramGeometry& g) {
    Histogram h;
    h.width = g.width();
    h.height = g.height();
    h.bars.reserve(static_cast<std::size_t>(2 * g.maxLength));
    for (int L = 1; L <= g.maxLength; ++L) {
        const auto& row = stats.runTable[static_cast<std::size_t>(L)];
        h.bars.push_back({g.left(L, 1), g.top(row[1]), g.right(L, 1), g.base, std::nullopt});
        h.bars.push_back({g.left(L, 0), g.top(row[0]), g.right(L, 0), g.base, colour::lightRed});
    }
    return h;
}

std::string statsReport(std::vector<std::string> lines, std::uint8_t over500) {
    // Only a flag of exactly 1 adds the note.
    if (over500 == 1) lines.push_back(say::tx("Lauflänge", "Es gibt Lauflängen über 500"));
    return joinLines(lines);
}

std::string runReport(const RunStats& s) {
    // Here topSymbol prints as a number, and the weights read row 0 column 1 before column 0.
    return statsReport(
        {say::fill(say::tx("Lauflänge", "Die häufigste Lauflänge ist%1-mal die %2."),
                   {numText(s.topLength), numText(s.topSymbol)}),
         say::fill(say::tx("Lauflänge", "Sie tritt %1-mal auf."), {numText(s.topCount)}),
         say::fill(say::tx("Lauflänge", "Die höchste vorkommende Lauflänge beträgt %1"),
                   {numText(s.maxLength)}),
         say::fill(say::tx("Lauflänge", "Das Gewicht beträgt 1:0 =%1:%2"),
                   {numText(s.runTable[0][1]), numText(s.runTable[0][0])})},
        s.over500);
}

std::string changeReport(const RunStats& s) {
    return statsReport(
        {say::fill(say::tx("Wechselabstand", "Der häufigste Wechselabstand ist%1 für %2."),
                   {numText(s.topLength), kindOf(s.topSymbol)}),
         say::fill(say::tx("Wechselabstand", "Er tritt %1-mal auf."), {numText(s.topCount)}),
         say::fill(say::tx("Wechselabstand", "Der größte vorkommende Wechselabstand ist %1"),
                   {numText(s.maxLength)}),
         say::fill(
             say::tx("Wechselabstand", "Es gibt %1 %2- und %3 %4-Wechsel"),
             {numText(s.runTable[0][1]), kindText[1], numText(s.runTable[0][0]), kindText[0]})},
        s.over500);
}
