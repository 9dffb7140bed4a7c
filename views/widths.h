#pragma once

#include "core/cells.h"
#include "views/autocorrelation.h"

#include <cstdint>
#include <string>
#include <vector>

// The width view: at which line width does the sequence line up into a picture? For every
// width, each cell is compared with the cell one line further on, and the share that agree is
// weighed against chance, against the neighbouring widths and against the width's own
// multiples; for the widths in question the columns of the data folded at that width are
// compared as well. In long data the code length of a sample read as lines of the widths in
// question decides between them (views/widthcode.h).

inline constexpr int narrowestWidth = 2;
// The widest line the raster shows; a wider suggestion opens the raster here.
inline constexpr int widestWidth = 150;
// The widest width scanned, where the data leave at least `fewestLines` lines of it; up to
// widestWidth it is enough that they leave two.
inline constexpr int widestScanned = 4096;
inline constexpr int fewestLines = 8;
// At most this many symbols of a file are scanned, from the current position on.
inline constexpr int mostScanned = 1 << 21;
// The widest width scanned in `count` symbols (less than narrowestWidth: none).
int widestFor(int count);

// Where the scanned symbols come from: the 4001 cells from "Start =" on, or a file.
enum class WidthOrigin { cells, file };

// agreements[w], w = 0 .. lastLag: how many cells k hold the same code as cell k + w, for
// the k that widthPairs counts; index 0 is the number of codes. Codes other than codeOne and
// codeZero are compared as themselves.
std::vector<int> widthAgreementsLiteral(const std::uint8_t* codes, int count, int lastLag);
// The same from the codes packed 64 to a word: a width is a shift, an XOR and a population
// count.
std::vector<int> widthAgreements(const std::uint8_t* codes, int count, int lastLag);
// Over long data not every cell is compared at every width: `sampleBlocks` blocks of
// `sampleBlock` cells, spread evenly over the data and the same for every width, so that
// neighbouring widths are weighed on the same cells. pairs[w]: how many cells k are compared.
inline constexpr int sampleBlock = 4096;
inline constexpr int sampleBlocks = 64;
std::vector<int> widthPairs(int count, int lastLag);
// What chance gives each width in the sample: the share of agreements expected where each
// sample block and the block one line further on keep their numbers of ones. Over long data
// the blocks' share of ones strays from the whole data's, and with it every width's share
// alike, which a rare symbol would take for lines. Empty when every cell is compared.
std::vector<double> sampleChances(const std::uint8_t* codes, int count, int lastLag);

// The cells from `start` (held to 0 .. 4000), with the widths up to 152: widths 1, 151 and 152
// are neighbours of the widths the raster shows.
std::vector<int> widthAgreementsLiteral(const Cells& cells, int start);
std::vector<int> widthAgreements(const Cells& cells, int start);

// The columns of the data folded at `width` (whole lines only): how far their shares of
// codeOne differ, as a chi-square with width - 1 degrees of freedom turned into standard
// errors of a normal (Wilson-Hilferty). 0 for fewer than two lines or a single symbol.
double columnContrast(const std::uint8_t* codes, int count, int width);
// The chi-square itself, with its degrees of freedom (0 when there is none). Over long data
// the columns are folded from whole lines in the middle, about this many cells of them.
inline constexpr int foldedCells = 1 << 18;
struct ColumnFold {
    double chiSquare = 0;
    int freedom = 0;
};
ColumnFold foldColumns(const std::uint8_t* codes, int count, int width);
double columnContrast(const ColumnFold& fold);

// One width of the scan. These are also what a comparison with chance needs.
struct WidthScore {
    int width = 0;
    // Scored and drawn: at least two whole lines up to the raster's widest width, at least
    // `fewestLines` beyond it (the wider widths exist only where they have them).
    bool twoLines = false;
    int pairs = 0;      // cells k compared with cell k + width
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
    // columnContrast at this width, for the widths weighed as line lengths; 0 for the others.
    double columns = 0;
};

// A width at which the sequence lines up, with the evidence for it.
struct WidthSuggestion {
    int width = 0;
    // The evidence at its multiples (its rise above the neighbours, measured from that of
    // the other widths), summed in standard errors of the sum.
    double weight = 0;
    std::vector<int> multiples; // its multiples up to 150 that stand out as well
};

enum class WidthVerdict {
    found,       // at least one suggestion
    noneStands,  // nothing stands out against chance and its neighbours
    noLines,     // no width stands out, but the sequence is far from chance at some width
    bitGroups,   // only groups of 2, 4 or 8 neighbouring cells hang together, as bits of bytes do
    oneSymbol,   // every cell from start on holds the same code
    tooFewCells, // not two lines even at width 2
};

struct WidthScan {
    WidthOrigin origin = WidthOrigin::cells;
    long long start = 0; // the first cell, or the position in the file
    int cellCount = 0;   // how many cells (or symbols of the file) were scanned
    int ones = 0;        // how many of them hold codeOne
    double onesShare = 0;
    WidthVerdict verdict = WidthVerdict::tooFewCells;
    std::vector<WidthScore> scores; // widths 2 .. 150 (the raster's), width w at index w - 2
    // The widths 151 .. widest, width w at index w - 151; empty when widest is at most 150.
    std::vector<WidthScore> wider;
    // The suggestions, the most striking first; none unless the verdict is `found`.
    std::vector<WidthSuggestion> suggestions;

    const WidthScore& at(int width) const {
        return width <= widestWidth ? scores[static_cast<std::size_t>(width - narrowestWidth)]
                                    : wider[static_cast<std::size_t>(width - widestWidth - 1)];
    }
    // For the verdict noLines: the width whose share lies furthest from chance.
    int farWidth = 0;
    // For the verdict bitGroups: how many neighbouring cells make a group.
    int group = 0;
    // For the verdict found in a file: where the picture's lines begin, counted from the first
    // symbol scanned, behind a header or the rest of a line (views/widthcode.h); 0 where they
    // begin with it.
    int lineStart = 0;

    // Widths narrowestWidth .. lastWidth() can be asked for with at().
    int lastWidth() const { return widestWidth + static_cast<int>(wider.size()); }
};

// A width stands out when it lies at least this many standard errors above chance and
// above its neighbours (more for a rare symbol, whose few coincidences are skewed). About one
// random sequence in a thousand then gets a suggestion, whatever its share of ones.
inline constexpr double standOut = 4;

// The whole scan of `codes`, which begin at cell (or file position) `start`; at most
// mostScanned of them are looked at. With `lineStart`, a file's scan also says where the
// picture's lines begin (fewer codes than mostScanned are the rest of the file).
WidthScan scanWidths(const std::vector<std::uint8_t>& codes, long long start, WidthOrigin origin,
                     bool lineStart = false);
// The whole scan of `cells` from `start` (held to 0 .. 4000).
WidthScan scanWidths(const Cells& cells, int start);

// The "Start =" at which Bild's lines begin where the lines of the picture found in a file do:
// Bild's lines begin at "Start =" counted from the file's first symbol, or a whole number of
// lines further on. -1 where the scan found no place.
long long pictureStart(const WidthScan& scan);

// The report (UTF-8, CR LF between lines, none after the last). Its first line is "Die
// auffälligste Breite ist" and the width, or "Keine Breite fällt auf.".
std::string widthReport(const WidthScan& scan);

// ---- the chart: widths 2 .. 150 one unit each (width w in the unit w - 2 .. w - 1), the
// wider ones behind them on a logarithmic scale, `wideUnits` from 150 to 4096; share 1 at
// the top ----

inline constexpr float rasterUnits = widestWidth - narrowestWidth + 1;
inline constexpr float wideUnits = 100;
// Where the chart puts the (fractional) width v: the left edge of width w's unit is at
// v = w - 1, its right edge at v = w.
float widthChartEdge(double v);
inline float widthChartX(int width) {
    return width <= widestWidth ? static_cast<float>(width) - 1.5f : widthChartEdge(width - 0.5);
}
// The chart's width in units: up to the right edge of the widest width scanned, at least the
// raster's widths.
float widthChartWidth(const WidthScan& scan);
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
// The width whose unit holds x, held to 2 .. 4096.
int widthAt(float x);
// The width a click at x chooses: a suggested width at most `snapWidths` units away wins (the
// nearest, the more striking one of two equally near); otherwise the width under the pointer.
inline constexpr float snapWidths = 3;
int chosenWidth(const WidthScan& scan, float x);

// The line width a click on the autocorrelation chart `g` at x chooses: |lag| for the lag
// under the pointer (as the readout shows it), or 0 when that lies outside 2 .. 150.
int widthFromLag(float x, const AutoGeometry& g);
