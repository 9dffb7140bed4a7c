#pragma once

#include "core/cells.h"
#include "core/numtext.h"

#include <cstdint>
#include <string>
#include <vector>

// The pattern search lays the pattern on the ring of cells 1 to 4000; cell 0 takes no part.

// want(k), k = 1 .. L: the code that pattern character k must meet. A "1" stands for
// codeZero (198) and a "0" for codeOne (162), as a set bit does in the typed character input;
// every other character is a wildcard (-1). want(0) is not used.
struct PatternWant {
    std::vector<std::int16_t> want;
    int fixedCount = 0; // n: the number of "1" and "0" in the pattern
};
PatternWant patternWant(const std::string& muster);

// score(s), s = 1 .. 4000: fixed pattern characters that agree with the cells under them
// minus those that do not, character k lying on cell s + k of the ring 1 .. 4000; score(0)
// stays 0. A pattern longer than 4000 characters wraps round the ring as often as it takes.
// The scores lie between -n and n; they are kept in 32 bits so that a pattern with more than
// 32767 fixed characters cannot overflow them.
std::vector<std::int32_t> patternScoresLiteral(const Cells& cells, const PatternWant& p);
std::vector<std::int32_t> patternScores(const Cells& cells, const PatternWant& p);

// Half the chart height: n, except for a pattern without any fixed character, which still
// gets a chart one unit each side of its zero line.
int patternChartHalf(int fixedCount);

// Where the pattern chart puts a position and a score, in the chart's user units, and back:
// the tick of position s at x = s - 0.5, score c at y = half - c (the zero line in the
// middle, full agreement above it). The drawing, the chance lines and the readout all ask
// this one place.
struct PatternGeometry {
    int half = 1; // patternChartHalf of the pattern

    float width() const { return static_cast<float>(ringLength); }
    float height() const { return static_cast<float>(2 * half); }
    float x(int position) const { return static_cast<float>(position - 0.5); }
    float y(int score) const { return static_cast<float>(half - score); }
    // A tick reaches 0.2 above and below its score.
    float tickTop(int score) const { return static_cast<float>(half - score - 0.2); }
    float tickBottom(int score) const { return static_cast<float>(half - score + 0.2); }
    // The height the pointer readout counts scores from (kept in topCount): half a unit
    // below the zero line, so the readout gives the score nearest to the pointer.
    float readoutTop() const { return static_cast<float>(half + 0.5); }
    static PatternGeometry fromReadoutTop(float top) { return {static_cast<int>(floorWhole(top))}; }
    // Under the tick of position s (below 4000) the cell s + 1 is read, the cell the
    // pattern's first character is compared with; and the score nearest to the height y.
    long long cellAt(float x) const { return floorWhole(x + 1.5); }
    long long scoreAt(float y) const { return floorWhole(readoutTop() - y); }
};

inline PatternGeometry patternGeometry(int fixedCount) {
    return {patternChartHalf(fixedCount)};
}

struct PatternCounts {
    int fullCount = 0;    // score n
    int inverseCount = 0; // score -n
    int zeroCount = 0;    // score 0
};
PatternCounts patternCounts(const std::vector<std::int32_t>& score, int fixedCount);

// The four report lines (UTF-8, CR LF between them, none after the last).
std::string patternReport(const std::string& muster, const PatternCounts& c);
