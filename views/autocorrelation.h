#pragma once

#include "core/cells.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// The autocorrelation reads the sequence as a ring of 4000 places: a cell index above 4000
// drops by 4000 and one below 0 rises by 4000, so cells 0 and 4000 can both be reached.

// The ring of cells 1 .. 4000 that the correlations go round: a window's cell past 4000 goes
// on from cell 1, as a shifted cell does.
inline int windowCell(int k) {
    return k > ringLength ? k - ringLength : k;
}

// The ring step: one step either way, so 0 and 4000 both stay.
inline int shiftedCell(int m) {
    if (m > ringLength) m -= ringLength;
    if (m < 0) m += ringLength;
    return m;
}

// The half window: lag i - halfWidth belongs to index i of the counts.
int autoHalfWidth(int breite);

// counts(i), i = 0 .. breite: how many cells k of the window start .. start + breite hold the
// same code as cell k + (i - autoHalfWidth(breite)) on the ring. Takes start and breite as the
// correlation panel allows them, 0 to 4000 each (values outside are held to that range).
//
// A window running past cell 4000 goes on round the ring: its cell 4001 is cell 1, just as a
// shifted cell 4001 is. A window inside 0 .. 4000 is not affected by this.
struct AutoResult {
    std::vector<std::int16_t> counts;
    int best = 0;     // highest count at a lag other than 0
    int iBest = 0;    // its index
    int worst = 4000; // lowest count at any lag; starts at 4000, not at breite + 1
    int iWorst = 0;   // its index
};

// Where the autocorrelation chart puts an index and a count, in the chart's user units, and
// back: the point of index i (lag i - half) at x = i + 0.5, a count c of `cells` agreeing
// cells at y = 1 - c / cells. The drawing, the chance curves, the readout and a click on a lag
// all ask this one place.
struct AutoGeometry {
    int cells = 1; // cells in the window, breite + 1
    int half = 0;  // autoHalfWidth(breite): index i is lag i - half

    static AutoGeometry ofWindow(int breite) { return {breite + 1, autoHalfWidth(breite)}; }

    float width() const { return static_cast<float>(cells); }
    float height() const { return 1; }
    float x(int index) const { return static_cast<float>(index + 0.5); }
    float y(double count) const { return static_cast<float>(1 - count / cells); }
    // The lag of the point under x, and the share of agreeing cells at height y.
    float lagAt(float x) const { return std::floor(x - static_cast<float>(half)); }
    float shareAt(float y) const { return 1.0f - y; }
};

// The loop cell by cell, lag by lag, as the view describes it; the reference for the fast one.
AutoResult autoCorrelationLiteral(const Cells& cells, int start, int breite);

// The same counts from the cells packed 64 to a word and compared with a population count.
std::vector<std::int16_t> autoCounts(const Cells& cells, int start, int breite);

// best and worst of counts with their strict tie-breaks: among equal counts the lowest index
// keeps the mark; best never comes from lag 0, where every cell agrees with itself.
AutoResult autoExtremes(std::vector<std::int16_t> counts, int halfWidth);

// The four report lines (UTF-8, CR LF between them, none after the last).
std::string autoReport(const AutoResult& r, int breite, float halfWidth);
