/*
 * Counts how often each bit pattern of a chosen length occurs in a stretch of cells and compares
 * each count with what a random arrangement of the same ones and zeros would give. countWords
 * fills a WordCount whose counts and expected vectors have one entry per word value. wordReport,
 * wordGeometry, wordBars and wordReadout only read that WordCount. The geometry takes its height
 * from the largest count or expectation, so bars and marks drawn together need a geometry built
 * from the same WordCount.
 */
#include "views/words.h"

#include "core/linebreak.h"
#include "core/numtext.h"
#include "core/say.h"

#include <algorithm>
#include <bit>
#include <cmath>

int wordLengthWithin(long long bits) {
    // Lengths outside 1 .. 8 go to the nearer end: 0 becomes 1 and 12 becomes 8, which keeps 1 <<
    // bits a small table.
    return static_cast<int>(std::clamp<long long>(bits, shortestWord, longestWord));
}

long long wordsIn(long long cells, int bits, bool overlapping) {
    // Example: 10 cells in 4-bit words give 7 overlapping words, starting at cells 0 .. 6, or 2
    // blocks with 2 cells left over.
    if (bits < 1 || cells < bits) return 0;
    return overlapping ? cells - bits + 1 : cells / bits;
}

double expectedWordCount(long long words, long long cells, long long ones, int bits,
                         int onesInWord) {
    const long long zeros = cells - ones;
    const int zerosInWord = bits - onesInWord;
    // A word that needs more ones or zeros than the stretch holds cannot occur, so it gets 0 at
    // once, as does a stretch with no words.
    if (words <= 0 || onesInWord > ones || zerosInWord > zeros) return 0;
    // Drawn without putting back: the word's ones from the stretch's ones, its zeros from
    // the zeros, in this order, of all ways to fill its cells.
    double chance = 1;
    // Example: 10 cells with 4 ones and a 2-bit word with one 1 give 4/10 · 6/9 ≈ 0.267 per word,
    // so 9 overlapping words expect 2.4.
    for (int i = 0; i < onesInWord; ++i)
        chance *= static_cast<double>(ones - i) / static_cast<double>(cells - i);
    for (int i = 0; i < zerosInWord; ++i)
        chance *= static_cast<double>(zeros - i) / static_cast<double>(cells - onesInWord - i);
    return static_cast<double>(words) * chance;
}

int WordCount::commonest() const {
    if (words <= 0) return -1;
    int best = 0;
    for (int w = 1; w < wordValues(); ++w) {
        const auto i = static_cast<std::size_t>(w), b = static_cast<std::size_t>(best);
        // A tie on the count goes to the word furthest above its expectation; the strict
        // comparisons keep the lowest value on a full tie.
        if (counts[i] > counts[b] ||
            (counts[i] == counts[b] && counts[i] - expected[i] > counts[b] - expected[b]))
            best = w;
    }
    return best;
}

int WordCount::rarest() const {
    if (words <= 0) return -1;
    int best = 0;
    for (int w = 1; w < wordValues(); ++w) {
        const auto i = static_cast<std::size_t>(w), b = static_cast<std::size_t>(best);
        // With equal counts, the larger expectation lies further below chance.
        if (counts[i] < counts[b] || (counts[i] == counts[b] && expected[i] > expected[b]))
            best = w;
    }
    return best;
}

WordCount countWords(std::span<const std::uint8_t> codes, int bits, bool overlapping) {
    WordCount c;
    c.bits = wordLengthWithin(bits);
    c.overlapping = overlapping;
    c.cells = static_cast<long long>(codes.size());
    c.counts.assign(static_cast<std::size_t>(c.wordValues()), 0);
    // bits is at most 8 after wordLengthWithin, so the shift and the mask stay small.
    const unsigned mask = (1U << c.bits) - 1;
    unsigned word = 0;
    long long ones = 0;
    if (overlapping) {
        // Each cell pushes the oldest bit out; from the k-th cell on a whole word is in hand.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const unsigned one = codes[i] == codeOne;
            ones += one;
            word = ((word << 1) | one) & mask;
            if (i + 1 >= static_cast<std::size_t>(c.bits)) ++c.counts[word];
        }
    } else {
        // Each block is rebuilt from zero, so the word never exceeds bits bits and needs no mask;
        // a partial block at the end is never counted.
        int filled = 0;
        for (const std::uint8_t code : codes) {
            const unsigned one = code == codeOne;
            ones += one;
            word = (word << 1) | one;
            if (++filled == c.bits) {
                ++c.counts[word];
                word = 0;
                filled = 0;
            }
        }
    }
    c.ones = ones;
    // Taken from wordsIn, which gives the same number the loops counted; leftOver relies on it.
    c.words = wordsIn(c.cells, c.bits, overlapping);
    c.expected.resize(c.counts.size());
    // The expectation depends only on how many bits are ones, so 0110 and 1001 get the same one.
    for (int w = 0; w < c.wordValues(); ++w)
        c.expected[static_cast<std::size_t>(w)] = expectedWordCount(
            c.words, c.cells, c.ones, c.bits, std::popcount(static_cast<unsigned>(w)));
    return c;
}

WordCount countWords(const Cells& cells, int start, int last, int bits, bool overlapping) {
    // An empty span yields 0 cells, 0 words and all counts zero, which wordReport reports as too
    // few cells.
    last = std::min(last, lastCell);
    if (start < 0 || start > last)
        return countWords(std::span<const std::uint8_t>{}, bits, overlapping);
    return countWords(std::span<const std::uint8_t>(cells.data() + start,
                                                    static_cast<std::size_t>(last - start + 1)),
                      bits, overlapping);
}

std::string wordText(int value, int bits) {
    std::string s;
    // The highest bit comes first, so wordText(6, 4) gives "0110", matching countWords, which
    // shifts earlier cells into higher bits.
    for (int b = bits - 1; b >= 0; --b) s += (value >> b & 1) != 0 ? '1' : '0';
    return s;
}

namespace {

// What chance gives, as a person reads it: one decimal from 10 on, two significant digits
// below, so a rare word's expectation does not read 0.
std::string expectedText(double e) {
    if (e <= 0) return numText(0);
    double shown;
    if (e >= 9.95) {
        shown = std::round(e * 10) / 10;
    } else {
        // Two significant digits: for 0.0372, floor(log10) is -2, the scale is 1000 and it shows
        // 0.037; for 3.456 the scale is 10 and it shows 3.5.
        const double scale = std::pow(10.0, 1 - std::floor(std::log10(e)));
        shown = std::round(e * scale) / scale;
    }
    return numText(static_cast<float>(shown));
}

// How often the word was seen and what chance would give it.
std::string seenAndExpected(const WordCount& c, int w) {
    const auto i = static_cast<std::size_t>(w);
    return say::fill(say::tx("Worthäufigkeit", "%1:%2-mal, zufällig wären es%3."),
                     {wordText(w, c.bits), numText(static_cast<double>(c.counts[i])),
                      expectedText(c.expected[i])});
}

// The other words seen exactly as often as `w`.
long long alsoSeen(const WordCount& c, int w) {
    const long long n = c.counts[static_cast<std::size_t>(w)];
    // The minus one removes w itself, which always matches its own count.
    return std::count(c.counts.begin(), c.counts.end(), n) - 1;
}

std::string alsoLine(long long others) {
    return others == 1
               ? say::tx("Worthäufigkeit", "Ebenso oft kommt 1 weiteres Wort vor.")
               : say::fill(say::tx("Worthäufigkeit", "Ebenso oft kommen%1 weitere Wörter vor."),
                           {numText(static_cast<double>(others))});
}

} // namespace

std::string wordReport(const WordCount& c) {
    std::vector<std::string> lines;
    if (c.words <= 0) {
        lines.push_back(say::fill(
            c.cells == 1 ? say::tx("Worthäufigkeit",
                                   "Die Strecke hat%1 Zelle, zu wenig für ein Wort aus%2 Bit.")
                         : say::tx("Worthäufigkeit",
                                   "Die Strecke hat%1 Zellen, zu wenig für ein Wort aus%2 Bit."),
            {numText(static_cast<double>(c.cells)), numText(c.bits)}));
        return joinLines(lines);
    }
    lines.push_back(say::fill(
        c.words == 1 ? say::tx("Worthäufigkeit", "Gezählt:%1 Wort aus%2 Bit, %3")
                     : say::tx("Worthäufigkeit", "Gezählt:%1 Wörter aus%2 Bit, %3"),
        {numText(static_cast<double>(c.words)), numText(c.bits),
         c.overlapping
             ? say::tx("Worthäufigkeit", "überlappend.")
             : say::fill(say::tx("Worthäufigkeit", "in Schritten von%1."), {numText(c.bits)})}));
    // leftOver is 0 when overlapping, so only block counting adds these lines.
    if (const long long rest = c.leftOver(); rest == 1)
        lines.push_back(say::tx("Worthäufigkeit", "Die letzte Zelle zählt nicht."));
    else if (rest > 1)
        lines.push_back(say::fill(say::tx("Worthäufigkeit", "Die letzten%1 Zellen zählen nicht."),
                                  {numText(static_cast<double>(rest))}));
    const int top = c.commonest(), low = c.rarest();
    // Equal largest and smallest counts mean every word was seen equally often; words > 0 here, so
    // neither index is -1.
    if (c.counts[static_cast<std::size_t>(top)] == c.counts[static_cast<std::size_t>(low)]) {
        lines.push_back(
            say::fill(say::tx("Worthäufigkeit", "Alle Wörter kommen gleich oft vor, je%1-mal."),
                      {numText(static_cast<double>(c.counts[static_cast<std::size_t>(top)]))}));
        return joinLines(lines);
    }
    lines.push_back(
        say::fill(say::tx("Worthäufigkeit", "Am häufigsten ist %1"), {seenAndExpected(c, top)}));
    if (const long long others = alsoSeen(c, top); others > 0) lines.push_back(alsoLine(others));
    lines.push_back(
        say::fill(say::tx("Worthäufigkeit", "Am seltensten ist %1"), {seenAndExpected(c, low)}));
    if (const long long others = alsoSeen(c, low); others > 0) lines.push_back(alsoLine(others));
    return joinLines(lines);
}

int WordGeometry::wordAt(float x) const {
    return static_cast<int>(
        std::clamp<long long>(floorWhole(static_cast<double>(x)), 0, (1LL << bits) - 1));
}

WordGeometry wordGeometry(const WordCount& c) {
    WordGeometry g;
    g.bits = c.bits;
    for (std::size_t w = 0; w < c.counts.size(); ++w)
        g.top = std::max({g.top, static_cast<double>(c.counts[w]), c.expected[w]});
    return g;
}

std::vector<WordBar> wordBars(const WordCount& c, const WordGeometry& g) {
    std::vector<WordBar> bars;
    bars.reserve(c.counts.size());
    for (int w = 0; w < c.wordValues(); ++w)
        bars.push_back({g.left(w),
                        g.countTop(static_cast<double>(c.counts[static_cast<std::size_t>(w)])),
                        g.right(w), g.base()});
    return bars;
}

std::string wordReadout(const WordCount& c, float x) {
    const int w = wordGeometry(c).wordAt(x);
    // A WordCount without a counts table, such as a default one, shows only the word.
    if (c.counts.empty()) return wordText(w, c.bits);
    return wordText(w, c.bits) + " : " +
           plainNumText(static_cast<double>(c.counts[static_cast<std::size_t>(w)]));
}
