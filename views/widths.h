#pragma once

#include "core/cells.h"

#include <string>
#include <vector>

// The width view: at which line width does the sequence line up into a picture? For every
// width the raster can show, each cell from `start` on is compared with the cell one line
// further on, and the share that agree is weighed against chance, against the neighbouring
// widths and against the width's own multiples.

inline constexpr int narrowestWidth = 2;
inline constexpr int widestWidth = 150;

// agreements[w], w = 0 .. widestWidth + 2: how many cells k of start .. 4000 - w hold the
// same code as cell k + w. Index 0 is the number of cells from `start` on (every cell agrees
// with itself); widths 1, 151 and 152 are neighbours of the widths in the range. `start` is
// held to 0 .. 4000.
std::vector<int> widthAgreementsLiteral(const Cells& cells, int start);
// The same from the cells packed 64 to a word: a width is a shift, an XOR and a population
// count.
std::vector<int> widthAgreements(const Cells& cells, int start);

// One width of the scan. These are also what a comparison with chance needs.
struct WidthScore {
    int width = 0;
    // At least two whole lines from `start` on: only then is the width scored and drawn.
    bool twoLines = false;
    int pairs = 0;      // cells k with k and k + width both in start .. 4000
    int agreements = 0; // of those, how many hold the same code as cell k + width
    double share = 0;   // agreements / pairs; 0 without pairs
    // What a random sequence with the same share of ones p gives: p^2 + (1 - p)^2.
    double expectation = 0;
    // The standard error of the share under chance for this number of pairs: 2 p (1 - p) /
    // sqrt(pairs). Not sqrt(e (1 - e) / pairs): the pairs overlap (cell k + width starts the
    // next pair) and p is taken from the same cells, which together leave only the
    // coincidences of ones to chance. 0 for a sequence of one symbol.
    double standardError = 0;
    // (share - expectation) / standardError: how far above chance, in standard errors; 0
    // when the standard error is 0.
    double z = 0;
    // How far the share stands above the neighbouring widths, in standard errors of the
    // difference: above the mean of the widths one below and one above; for a broad hill
    // with this width on top, above the widths two away; or, for twin peaks one below and
    // one above (slanted strokes, checkerboard dithers), the lesser rise of the twins.
    double aboveNeighbours = 0;
};

// A width at which the sequence lines up, with the evidence for it.
struct WidthSuggestion {
    int width = 0;
    // The evidence at its multiples (its rise above the neighbours, measured from that of
    // the other widths), summed in standard errors of the sum.
    double weight = 0;
    std::vector<int> multiples; // its multiples in the range that stand out as well
};

enum class WidthVerdict {
    found,       // at least one suggestion
    noneStands,  // nothing stands out against chance and its neighbours
    oneSymbol,   // every cell from start on holds the same code
    tooFewCells, // not two lines even at width 2
};

struct WidthScan {
    int start = 0;
    int cellCount = 0; // the cells start .. 4000
    int ones = 0;      // how many of them hold codeOne
    double onesShare = 0;
    WidthVerdict verdict = WidthVerdict::tooFewCells;
    std::vector<WidthScore> scores; // widths 2 .. 150, width w at index w - 2
    // The suggestions, the most striking first; none unless the verdict is `found`.
    std::vector<WidthSuggestion> suggestions;

    const WidthScore& at(int width) const {
        return scores[static_cast<std::size_t>(width - narrowestWidth)];
    }
};

// A width stands out when it lies at least this many standard errors above chance and
// above its neighbours (more for a rare symbol, whose few coincidences are skewed). About one
// random sequence in a thousand then gets a suggestion, whatever its share of ones.
inline constexpr double standOut = 4;

// The scan from the agreement counts (as widthAgreements gives them) and the number of ones
// among the cells start .. 4000.
WidthScan scoreWidths(const std::vector<int>& agreements, int start, int ones);
// The whole scan of `cells` from `start` (held to 0 .. 4000).
WidthScan scanWidths(const Cells& cells, int start);

// The report (UTF-8, CR LF between lines, none after the last). Its first line is "Die
// auffälligste Breite ist" and the width, or "Keine Breite fällt auf.".
std::string widthReport(const WidthScan& scan);

// ---- the chart: one unit per width, width w in the unit w - 2 .. w - 1, share 1 at the top ----

inline constexpr float widthChartWidth = widestWidth - narrowestWidth + 1;
inline float widthChartX(int width) {
    return static_cast<float>(width) - 1.5f;
}
// The share axis, from `top` at the upper edge down over `height`: every drawn share and
// chance with a tenth of their span to spare (at least .01), within 0 .. 1. The curve then
// shows its peaks however close the shares lie, and the scale never has a height of 0.
struct WidthChartScale {
    float top = 1;
    float height = 1;
};
WidthChartScale widthChartScale(const WidthScan& scan);
inline float widthChartY(const WidthChartScale& scale, double share) {
    return static_cast<float>(scale.top - share);
}
// The width whose unit holds x, held to 2 .. 150.
int widthAt(float x);
// The width a click at x chooses: a suggested width at most `snapWidths` units away wins (the
// nearest, the more striking one of two equally near); otherwise the width under the pointer.
inline constexpr float snapWidths = 3;
int chosenWidth(const WidthScan& scan, float x);

// The line width a click on the autocorrelation chart at x chooses: |lag| for the lag under
// the pointer (as the readout shows it), or 0 when that lies outside 2 .. 150.
int widthFromLag(float x, float halfWidth);
