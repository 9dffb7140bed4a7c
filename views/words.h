#pragma once

#include "core/cells.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The word frequencies: a stretch of cells read as words of a few bits, either one after the
// other (in steps of the word length, the classic block count) or overlapping (a word begins
// at every cell), and counted by the words' values.

inline constexpr int shortestWord = 1;
inline constexpr int longestWord = 8;
inline constexpr int defaultWordLength = 4;

// A word length as "Wortlänge =" takes it: held to 1 .. 8.
int wordLengthWithin(long long bits);

// How many words of `bits` bits a stretch of `cells` cells holds.
long long wordsIn(long long cells, int bits, bool overlapping);

// What chance gives a word with `onesInWord` of its `bits` bits set, in `words` words read
// from `cells` cells holding `ones` ones arranged at random: every word, overlapping or not,
// covers `bits` cells, and any `bits` cells hold a given arrangement with the same chance.
double expectedWordCount(long long words, long long cells, long long ones, int bits,
                         int onesInWord);

struct WordCount {
    int bits = defaultWordLength;
    bool overlapping = false;
    long long cells = 0; // in the stretch
    long long ones = 0;  // of them
    long long words = 0; // counted
    // By the word's value: its first cell is its highest bit, so "0110" is a zero, two ones
    // and a zero in this order. 2^bits entries.
    std::vector<long long> counts;
    // What chance gives each word with this many cells and ones.
    std::vector<double> expected;

    int wordValues() const { return 1 << bits; }
    // The cells at the end that make no whole word (only in steps of the word length).
    long long leftOver() const { return overlapping ? 0 : cells - words * bits; }
    // The commonest word (of several equally common, the one furthest above chance, then the
    // lowest) and the rarest (the one furthest below chance, then the lowest); -1 without
    // words.
    int commonest() const;
    int rarest() const;
};

// The words of a run of cell codes (codeOne a one, anything else a zero).
WordCount countWords(std::span<const std::uint8_t> codes, int bits, bool overlapping);
// The words of the cells from `start` to `last` (held at the last cell); none when start
// lies beyond it.
WordCount countWords(const Cells& cells, int start, int last, int bits, bool overlapping);

// A word as its bits, first cell first: "0110".
std::string wordText(int value, int bits);

// The report of the view (UTF-8, CR LF breaks): how many words of how many bits, the
// commonest and the rarest with their counts and what chance would give.
std::string wordReport(const WordCount& c);

// Where the chart puts a word and a count, in user units, and back: one bar per word from
// left to right by value, standing on the bottom edge, the highest count (or expectation)
// a little below the top. The drawing, the chance marks and the readout ask this one place.
struct WordGeometry {
    int bits = defaultWordLength;
    double top = 0; // the highest count or expectation

    float width() const { return static_cast<float>(1 << bits); }
    float height() const { return static_cast<float>(top * 1.05 + 1); }
    // The bar of a word reaches from its value + 0.1 to its value + 0.9.
    float left(int word) const { return static_cast<float>(word + 0.1); }
    float right(int word) const { return static_cast<float>(word + 0.9); }
    float base() const { return height(); }
    // The height of a count; the chart is tall enough for every count and expectation.
    float countTop(double count) const { return static_cast<float>(height() - count); }
    // The word under x; beside the chart the nearest one.
    int wordAt(float x) const;
};

WordGeometry wordGeometry(const WordCount& c);

// A filled bar of the chart, in user units.
struct WordBar {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::vector<WordBar> wordBars(const WordCount& c, const WordGeometry& g);

// The readout under the pointer: the word in binary and its count, "0110 : 37".
std::string wordReadout(const WordCount& c, float x);
