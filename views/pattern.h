#pragma once

#include "core/cells.h"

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

struct PatternCounts {
    int fullCount = 0;    // score n
    int inverseCount = 0; // score -n
    int zeroCount = 0;    // score 0
};
PatternCounts patternCounts(const std::vector<std::int32_t>& score, int fixedCount);

// The four report lines (UTF-8, CR LF between them, none after the last).
std::string patternReport(const std::string& muster, const PatternCounts& c);
