#include "views/widths.h"

#include "views/widthcode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>

namespace {

// How much better the multiples of a larger width must line up than the other multiples of
// its divisor for the divisor to count as a mere divisor.
constexpr double betterLines = 2.5;
// A width carried by its multiples together has had a second look at chance, so it must
// clear the bound by this much more.
constexpr double secondLook = 1;

// ---- the weighing ----

// A rare symbol's coincidences are few and their count is skewed to the right, so the
// normal bound lets a handful of chance coincidences pass for a line. The bound is raised by
// the Cornish-Fisher term of a Poisson count with the expected number of coincidences of
// the rarer symbol; for an even share of ones it adds less than a tenth.
double standOutBound(int pairs, double rareShare, double bound = standOut) {
    const double expected = pairs * rareShare * rareShare;
    if (expected <= 0) return bound;
    return bound + (bound * bound - 1) / (6 * std::sqrt(expected));
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>((v.size() - 1) / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

constexpr double none = -std::numeric_limits<double>::infinity();

// The shares of the widths 1 .. two beyond the widest (so that every width in the range has
// the neighbours it is weighed against) and what the weighing asks of them.
struct Shares {
    Shares(const std::vector<int>& agreements, const std::vector<int>& pairs, int cells, int ones,
           const std::vector<double>& chances);

    std::size_t size() const { return share.size(); }
    // Scored and drawn: two lines up to the raster's widest width, `fewestLines` beyond.
    bool twoLines(std::size_t w) const {
        return w >= narrowestWidth && static_cast<int>(w) <= widest &&
               cells >= 2 * static_cast<int>(w);
    }
    double bound(std::size_t w) const { return standOutBound(pairs[w], rare); }
    // How far width w stands above the mean of the widths k below and k above, in standard
    // errors of that difference: the pairs are nearly the same cells, so it has the spread
    // of three independent shares mixed 1 : 1/2 : 1/2. Width 1 is a neighbour like any
    // other; width 0, where every cell meets itself, is none.
    double contrast(std::size_t w, std::size_t k) const {
        if (w <= k || w + k >= size() || error[w] == 0) return 0;
        return (share[w] - (share[w - k] + share[w + k]) / 2) / (error[w] * std::sqrt(1.5));
    }
    bool peak(std::size_t w, std::size_t k) const {
        return w > k && w + k < size() && share[w] > share[w - k] && share[w] > share[w + k];
    }
    // Thin vertical strokes make a cell agree with the cell straight above it: a peak at
    // the width. Thick strokes make the cells beside that one agree as well: a broad hill,
    // seen against the widths two away, with the width on top.
    double hill(std::size_t w) const { return peak(w, 1) && peak(w, 2) ? contrast(w, 2) : none; }
    // Slanted strokes and checkerboard dithers make the cells diagonally above agree: twin
    // peaks one below and one above the width. They count for the width between them only
    // where it tops the widths two away, as the middle of a line does; in a zigzag every
    // other width lies between twins.
    double twin(std::size_t w) const {
        return w >= 3 && peak(w, 2) ? std::min(contrast(w - 1, 1), contrast(w + 1, 1)) : none;
    }
    double evidence(std::size_t w) const { return std::max({contrast(w, 1), hill(w), twin(w)}); }
    // Far enough above chance and above the mean of the widths k below and above.
    bool above(std::size_t w, std::size_t k) const {
        return twoLines(w) && z[w] >= bound(w) && contrast(w, k) >= bound(w);
    }
    bool twinStandsOut(std::size_t w) const {
        return w >= 3 && twoLines(w) && peak(w, 2) && above(w - 1, 1) && above(w + 1, 1);
    }
    // Long runs make small widths agree, but their shares fall smoothly from one width to
    // the next (width 1 counts as the neighbour of 2), so none of them stands above its
    // neighbours.
    bool standsOut(std::size_t w) const {
        return above(w, 1) || (hill(w) > 0 && above(w, 2)) || twinStandsOut(w);
    }

    int cells = 0;
    int widest = 0;
    double rare = 0; // the share of the rarer symbol
    std::vector<int> pairs;
    std::vector<double> share, error, z;
};

Shares::Shares(const std::vector<int>& agreements, const std::vector<int>& pairsOf, int cellsUsed,
               int ones, const std::vector<double>& chances)
    : cells(cellsUsed), widest(widestFor(cellsUsed)), pairs(pairsOf) {
    const double p = cells > 0 ? static_cast<double>(ones) / cells : 0;
    const double q = 1 - p;
    const double expectation = p * p + q * q;
    rare = std::min(p, q);
    const std::size_t n = agreements.size();
    share.assign(n, 0);
    error.assign(n, 0);
    z.assign(n, 0);
    for (std::size_t w = 1; w < n; ++w) {
        if (pairs[w] == 0) continue;
        share[w] = static_cast<double>(agreements[w]) / pairs[w];
        if (rare == 0) continue;
        error[w] = 2 * p * q / std::sqrt(static_cast<double>(pairs[w]));
        z[w] = (share[w] - (chances.empty() ? expectation : chances[w])) / error[w];
    }
}

// Picks the line length and further suggestions from the scores of the scan.
class Suggester {
  public:
    Suggester(const Shares& s, WidthScan& scan, const std::uint8_t* codes)
        : s_(s), scan_(scan), codes_(codes) {
        last_ = narrowestWidth - 1;
        while (s_.twoLines(static_cast<std::size_t>(last_ + 1))) ++last_;
        agreeLast_ = std::min(last_, widestWidth);
    }
    void run();

  private:
    // The multiples of w within the range that are scored.
    std::vector<int> multiples(int w) const {
        std::vector<int> m;
        for (int x = w; x <= agreeLast_ && s_.twoLines(static_cast<std::size_t>(x)); x += w)
            m.push_back(x);
        return m;
    }
    double evidence(int x) const { return scan_.at(x).aboveNeighbours; }
    double bound(int w) const { return s_.bound(static_cast<std::size_t>(w)); }
    bool standsOut(int w) const { return s_.standsOut(static_cast<std::size_t>(w)); }
    bool candidate(int w) const;
    bool explained(int x) const;
    template <class Count> double weight(int w, Count count) const;
    template <class Count> double level(int w, Count count) const;
    int lineLength(double& weight) const;
    void addFurther();

    double columns(int w);
    bool linesUp(int w);
    bool onlyRepeats(int m, int d);
    // Cells one line apart agree more often at width x than at both neighbours.
    bool topsNeighbours(std::size_t x) const;
    int byColumns(int first);
    double likeness(int w) const;
    int ownLines(int first) const;
    int byCodeLength(int first) const;
    int onlyGroups(int w) const;
    bool agreesWithin(int width, int period) const;

    const Shares& s_;
    WidthScan& scan_;
    const std::uint8_t* codes_;
    int last_ = 0; // the widest width scored
    // The widest width weighed by the agreements alone: the raster's, for which their bounds
    // hold. Wider lines must line up in their columns as well.
    int agreeLast_ = 0;
    std::vector<double> columns_; // columnContrast by width, NaN until computed
    std::vector<ColumnFold> folds_;
};

// A candidate for the line length stands out, or its multiples do so together (their sum,
// in standard errors of a sum): in text typed at 7 bits a character the width 7 itself may
// hardly rise above chance or above 6 and 8, while its multiples rise far above both. That
// is a second look at chance, so it must clear the bound by `secondLook` more.
bool Suggester::candidate(int width) const {
    const auto w = static_cast<std::size_t>(width);
    if (!s_.twoLines(w)) return false;
    auto together = [&](auto of) {
        const std::vector<int> m = multiples(width);
        if (m.size() < 2) return false;
        double sum = 0;
        for (int x : m) sum += of(x);
        return sum / std::sqrt(static_cast<double>(m.size())) >= bound(width) + secondLook;
    };
    const bool nearby = s_.contrast(w, 1) >= s_.bound(w) ||
                        (s_.hill(w) > 0 && s_.contrast(w, 2) >= s_.bound(w)) ||
                        s_.twinStandsOut(w) || together([&](int x) { return evidence(x); });
    const bool chance = s_.z[w] >= s_.bound(w) || together([&](int x) { return scan_.at(x).z; });
    return nearby && chance;
}

// A suggestion explains its multiples, and where its rows line up diagonally (twin peaks
// round a multiple), the twins as well.
bool Suggester::explained(int x) const {
    for (const WidthSuggestion& g : scan_.suggestions) {
        if (x % g.width == 0) return true;
        for (int m : {x - 1, x + 1})
            if (m >= g.width && m <= s_.widest && m % g.width == 0 &&
                s_.twinStandsOut(static_cast<std::size_t>(m)))
                return true;
    }
    return false;
}

// The weight of width w: the evidence at its multiples that `count`, each measured from the
// typical evidence (the median) of the other widths that count, summed and divided by the
// square root of their number, so that under chance it has the spread of one standard
// error. The multiples of the true line length all line up, so it outweighs each of its
// own multiples, which lack some of them: the octave rule of pitch detectors.
template <class Count> double Suggester::weight(int w, Count count) const {
    std::vector<double> others;
    for (int x = narrowestWidth; x <= agreeLast_; ++x)
        if (x % w != 0 && count(x)) others.push_back(evidence(x));
    const double typical = median(others);
    double sum = 0;
    int k = 0;
    for (int x : multiples(w))
        if (count(x)) {
            sum += evidence(x) - typical;
            ++k;
        }
    return k > 0 ? sum / std::sqrt(static_cast<double>(k)) : 0;
}

// How well the multiples of w that `count` line up: the median of their shares above
// chance, in standard errors.
template <class Count> double Suggester::level(int w, Count count) const {
    std::vector<double> z;
    for (int x : multiples(w))
        if (count(x)) z.push_back(scan_.at(x).z);
    return median(z);
}

int Suggester::lineLength(double& firstWeight) const {
    auto every = [](int) { return true; };
    // A width at which every cell equals the cell one line above is the period of the
    // sequence: its lines are all alike, and whatever else stands out follows from them.
    // The narrowest such width is the line length, if it has a second line to be seen in.
    for (int w = narrowestWidth; w <= agreeLast_; ++w) {
        const WidthScore& g = scan_.at(w);
        if (multiples(w).size() >= 2 && g.agreements == g.pairs && standsOut(w)) {
            firstWeight = weight(w, every);
            return w;
        }
    }
    int first = 0;
    firstWeight = 0;
    for (int w = narrowestWidth; w <= agreeLast_; ++w) {
        if (!candidate(w)) continue;
        const double g = weight(w, every);
        if (g > firstWeight) {
            first = w;
            firstWeight = g;
        }
    }
    // A divisor of the true line length gathers the line length's multiples and adds its
    // own, which line up for reasons within the lines: runs, dithers, the halves of a byte.
    // So the heaviest width gives way to a multiple of it that stands out together and
    // whose own multiples line up `betterLines` times as well as the divisor's other
    // multiples beyond it (those below it are widths within its lines); of several, the
    // heaviest. The multiple needs two multiples in the range to be judged: one lucky width
    // is no line length.
    for (bool moved = first != 0; moved;) {
        moved = false;
        int best = 0;
        double bestWeight = 0;
        for (int m = 2 * first; multiples(m).size() >= 2; m += first) {
            if (!candidate(m)) continue;
            const double g = weight(m, every);
            const double own = level(m, every);
            const double rest = level(first, [m](int x) { return x > m && x % m != 0; });
            if (g >= bound(m) && own > 0 && own >= betterLines * rest && g > bestWeight) {
                best = m;
                bestWeight = g;
            }
        }
        if (best != 0) {
            first = best;
            firstWeight = bestWeight;
            moved = true;
        }
    }
    return first;
}

// Once a line length is found, the sequence is no longer random, and the widths between its
// multiples rise and fall with the picture's own shapes. A further width must stand out
// against that spread (the root mean square of the evidence at the widths not yet
// explained), not only against chance, and counts only the multiples no suggestion explains.
void Suggester::addFurther() {
    auto unexplained = [&](int x) { return !explained(x); };
    double squares = 0;
    int count = 0;
    for (int x = narrowestWidth; x <= agreeLast_; ++x)
        if (unexplained(x)) {
            squares += evidence(x) * evidence(x);
            ++count;
        }
    const double spread = std::max(1.0, count > 0 ? std::sqrt(squares / count) : 0.0);
    std::vector<WidthSuggestion> further;
    for (int w = narrowestWidth; w <= agreeLast_; ++w)
        if (unexplained(w) && standsOut(w) && evidence(w) >= spread * bound(w))
            further.push_back({w, weight(w, unexplained), {}});
    std::stable_sort(
        further.begin(), further.end(),
        [](const WidthSuggestion& a, const WidthSuggestion& b) { return a.weight > b.weight; });
    for (const WidthSuggestion& f : further) {
        if (explained(f.width)) continue;
        const double g = weight(f.width, unexplained);
        if (g >= spread * bound(f.width)) scan_.suggestions.push_back({f.width, g, {}});
    }
}

// ---- the columns ----

// At the true line length the picture's margins, padding, verticals and shading stay in
// their columns over every line, so the columns of the data folded there differ far more
// than chance lets them; a width one off shears them, a divisor mixes them. The count of
// agreements one line apart cannot tell a slant from a line, nor a dither's pitch from the
// picture; the columns can, but the count finds the widths worth folding at.

// The columns are worth weighing at this many of the widths that agree best.
constexpr int foldedWidths = 12;
// The contrast of the columns that counts as lined up, in standard errors: far beyond the
// largest of some 4000 widths under chance, also where long runs make neighbouring columns
// alike.
constexpr double columnsStandOut = 8;
// A divisor whose fold leaves the wider width's columns with no more to tell than this, per
// column beyond the divisor's, is the line length: the wider width only repeats it.
constexpr double nothingMore = 5;
// A divisor whose columns each stand out this many times as sharply as the wider width's.
constexpr double sharperColumns = 8;
// How far the twin peaks of a checkerboard rise above their neighbours, in bounds: far more
// than text rises at half its line.
constexpr double twinPeaks = 3;
// How far the columns must differ, in standard errors, for the agreements alone to name a
// line length.
constexpr double someColumns = 3;
// How many times as often beyond chance the lines of a multiple must agree for a width to be
// only a divisor of the line length.
constexpr double manyTimes = 4;
// A multiple of a width that agrees this many times as well: a width that agrees about as
// well as its multiple is the line itself, however few its cells.
constexpr double clearlyBetter = 1.25;
// ... and many times the typical width's, and nearly as well as the best.
constexpr double aloneAbove = 4;
constexpr double nearlyAsWell = 0.9;
// Columns this many times as sharp as both neighbours' line up whatever the agreements say.
constexpr double farAbove = 4;

double Suggester::columns(int w) {
    if (w < narrowestWidth || w > last_) return 0;
    double& c = columns_[static_cast<std::size_t>(w)];
    if (std::isnan(c)) {
        folds_[static_cast<std::size_t>(w)] = foldColumns(codes_, scan_.cellCount, w);
        c = columnContrast(folds_[static_cast<std::size_t>(w)]);
    }
    return c;
}

// The columns line up at w: far beyond chance and above both neighbours' columns, or at
// least agreeing with the cell one line above more than the neighbouring widths do (one
// slanted stroke shears the columns less at a neighbour than the picture's faint verticals
// do at the width), unless the columns stand `farAbove` times as high as the neighbours' (a
// shading spreads over all rows and need not make cells agree with those above them). Either way
// the cells one line apart agree more than at the neighbouring widths, or, in a dither that
// alternates its rows, those two lines apart. Where the range leaves room for it, the double lines
// up as well (if less sharply): one slant that happens to meet itself a few lines down is no line
// length.
bool Suggester::topsNeighbours(std::size_t x) const {
    return x + 1 < s_.size() && s_.share[x] >= s_.share[x - 1] && s_.share[x] >= s_.share[x + 1] &&
           s_.evidence(x) >= s_.bound(x);
}

bool Suggester::linesUp(int w) {
    if (w < narrowestWidth || w > last_) return false;
    const auto i = static_cast<std::size_t>(w);
    // The agreements first: they cost nothing, a fold costs a pass over the data.
    if (!topsNeighbours(i) && !topsNeighbours(2 * i) && s_.z[i] < s_.bound(i)) return false;
    const double c = columns(w);
    if (c < columnsStandOut) return false;
    const double beside = std::max(columns(w - 1), w == last_ ? 0.0 : columns(w + 1));
    const bool sharpColumns = c > beside;
    const bool shaded =
        c >= 2 * columnsStandOut && c >= farAbove * std::max(beside, 1.0) && s_.z[i] >= s_.bound(i);
    const bool dip = -s_.contrast(i, 1) >= s_.bound(i);
    const bool twiceAsSharp = c >= 2 * std::max(beside, 1.0);
    if (!topsNeighbours(i) && !((dip || twiceAsSharp) && topsNeighbours(2 * i)) && !shaded)
        return false;
    if (!sharpColumns && s_.evidence(i) < s_.bound(i)) return false;
    const bool roomForDouble = last_ < widestScanned || 2 * w <= last_;
    return !roomForDouble || (2 * w <= last_ && columns(2 * w) >= columnsStandOut / 2);
}

// Whether the columns at m tell no more than those at its divisor d.
bool Suggester::onlyRepeats(int m, int d) {
    columns(m);
    columns(d);
    const ColumnFold& a = folds_[static_cast<std::size_t>(m)];
    const ColumnFold& b = folds_[static_cast<std::size_t>(d)];
    if (a.freedom <= b.freedom) return false;
    // Folded at d, each column holds m / d times the lines, so its chi-square counts alike.
    return (a.chiSquare - b.chiSquare) / (a.freedom - b.freedom) <= nothingMore;
}

int Suggester::byColumns(int first) {
    columns_.assign(static_cast<std::size_t>(last_ + 2), std::nan(""));
    folds_.assign(static_cast<std::size_t>(last_ + 2), ColumnFold{});
    // The widths to fold at: the agreement count's own choice, the widths that agree best
    // with the cell above and those that stand out most above their neighbours, each with
    // its neighbours, its double, its half and its third.
    std::vector<int> widths;
    for (int w = narrowestWidth; w <= last_; ++w) widths.push_back(w);
    std::vector<int> chosen{first};
    const auto top = std::min<std::ptrdiff_t>(foldedWidths, std::ssize(widths));
    auto z = [&](int w) { return s_.z[static_cast<std::size_t>(w)]; };
    std::partial_sort(widths.begin(), widths.begin() + top, widths.end(),
                      [&](int a, int b) { return z(a) > z(b); });
    chosen.insert(chosen.end(), widths.begin(), widths.begin() + top);
    std::partial_sort(widths.begin(), widths.begin() + top, widths.end(),
                      [&](int a, int b) { return evidence(a) > evidence(b); });
    chosen.insert(chosen.end(), widths.begin(), widths.begin() + top);
    // The width whose columns line up most sharply.
    int best = 0;
    for (int c : chosen)
        for (int w : {c - 2, c - 1, c, c + 1, c + 2, 2 * c, c / 2, c / 3})
            if (linesUp(w) && (best == 0 || columns(w) > columns(best))) best = w;
    if (best == 0) return 0;
    // Lines all alike are the sequence's period; its picture is that of a divisor whose
    // columns, each over more lines, stand out more sharply.
    if (scan_.at(best).agreements == scan_.at(best).pairs) {
        int sharpest = 0;
        double sharpness = folds_[static_cast<std::size_t>(best)].chiSquare / (best - 1);
        for (int d = narrowestWidth; d < best; ++d)
            if (best % d == 0 && columns(d) >= columnsStandOut &&
                folds_[static_cast<std::size_t>(d)].chiSquare / (d - 1) > sharpness) {
                sharpest = d;
                sharpness = folds_[static_cast<std::size_t>(d)].chiSquare / (d - 1);
            }
        if (sharpest != 0) return sharpest;
        return best;
    }
    // In the cells, the agreements' own choice where it divides the width and its columns
    // are each far sharper: typed text lines up at its characters and at its words. Otherwise a
    // divisor whose columns leave the wider width nothing more to tell.
    auto perColumn = [&](int w) {
        const ColumnFold& f = folds_[static_cast<std::size_t>(w)];
        return f.freedom > 0 ? f.chiSquare / f.freedom : 0.0;
    };
    if (scan_.origin == WidthOrigin::cells && first != 0 && first < best && best % first == 0 &&
        columns(first) >= columnsStandOut && perColumn(first) >= sharperColumns * perColumn(best))
        return first;
    for (int d = narrowestWidth; d < best; ++d)
        if (best % d == 0 && linesUp(d) && onlyRepeats(best, d)) {
            best = d;
            break;
        }
    // The line length beats its double where the cells one line apart agree more than at
    // the neighbouring widths.
    if (best % 2 == 0 && linesUp(best / 2) && topsNeighbours(static_cast<std::size_t>(best / 2)))
        best /= 2;
    // A checkerboard dither alternates its rows: the columns line up best at twice the line
    // length, while the cells one line apart fall far below both neighbours, which the
    // slant of the checkerboard lifts high: a dip between twin peaks.
    if (best % 2 == 0) {
        const int h = best / 2;
        const auto i = static_cast<std::size_t>(h);
        if (h >= 3 && linesUp(h) && -s_.contrast(i, 1) >= s_.bound(i) &&
            std::min(s_.contrast(i - 1, 1), s_.contrast(i + 1, 1)) >= twinPeaks * s_.bound(i))
            return h;
    }
    return best;
}

// How much more often than chance the cells one line apart agree at w: the share of the
// agreements above what chance gives, whatever the number of pairs.
double Suggester::likeness(int w) const {
    const auto i = static_cast<std::size_t>(w);
    return s_.z[i] * s_.error[i];
}

// Within lines of `period` cells that repeat, whether the cells `width` apart agree beyond
// chance at the multiples of `width` below the period. In data that repeat, each width's
// agreements are those of the one line, however many lines there are: their standard error
// is that of `period` pairs, not of all the pairs counted. Typed text agrees at its characters all
// over the text; a random line at one of its divisors, only by chance.
bool Suggester::agreesWithin(int width, int period) const {
    // Noise that blurs the lines shrinks the agreement at the period and the line's chance
    // agreements alike: by how much, the period's own agreement tells.
    const double p = scan_.onesShare;
    const double error =
        std::clamp(likeness(period), 0.0, 2 * p * (1 - p)) / std::sqrt(static_cast<double>(period));
    double sum = 0;
    int k = 0;
    for (int x = width; x < period; x += width, ++k) sum += likeness(x);
    return k > 0 && error > 0 &&
           sum / (error * std::sqrt(static_cast<double>(k))) >= bound(width) + secondLook;
}

// Data that repeat one line (with or without noise) give the columns of every divisor of
// the line, and of every width sharing a divisor with it, something to stand out with, and
// over long data more than the line's own; but only at the line length and its multiples do
// the lines agree. There the agreement stands alone: many times that of the width chosen
// and of the typical width, and far above both neighbours. The narrowest width that agrees
// nearly as well as the best is then the line length. A checkerboard, whose cells one line
// apart disagree while those diagonally above agree, keeps its line length: its double
// agrees no better than the diagonals.
int Suggester::ownLines(int first) const {
    if (first < narrowestWidth) return first;
    // The agreement diagonally above, one off either way: a checkerboard's twin peaks.
    const double diagonal = first >= 3 ? std::min(likeness(first - 1), likeness(first + 1)) : 0.0;
    double most = 0;
    std::vector<double> typical;
    for (int w = narrowestWidth; w <= last_; ++w) {
        most = std::max(most, likeness(w));
        typical.push_back(std::abs(likeness(w)));
    }
    const double background = median(typical);
    const double own = std::max(likeness(first), 0.0);
    for (int w = narrowestWidth; w <= last_; ++w) {
        const auto i = static_cast<std::size_t>(w);
        const double l = likeness(w);
        if (w == first || l < nearlyAsWell * most) continue;
        const double beside = std::max(likeness(w - 1), likeness(w + 1));
        // A multiple must agree clearly better than the chosen width, and the width not within
        // it; any other width many times as well.
        const bool better = w % first == 0 ? l >= clearlyBetter * own && !agreesWithin(first, w)
                                           : l >= manyTimes * own;
        if (better && l >= manyTimes * diagonal && l >= aloneAbove * background &&
            l - beside >= l / 2 && s_.above(i, 1))
            return w;
    }
    return first;
}

// ---- the code length ----

// The agreement count and the columns pick a width; whether it or one of the widths it is
// most easily taken for explains the data best, the code length of a sample of the data read
// as lines of each of them decides (views/widthcode.h): the shortest code of the cells by a
// neighbourhood of a few lines and the cell's column, then, among the width found and those
// one and two off, what stays put over many lines. A width takes over from the one picked
// only where it saves more bits than chance gives one width in `namedByChance` among those
// tried.
constexpr double namedByChance = 1000;
// The cells coded: a stretch from the middle of the data.
constexpr int codedCells = 1 << 17;
// Shorter data leave the count's pick as it is: there the differences between widths are
// mostly what the neighbourhood's counts still had to learn.
constexpr int codedFrom = 1 << 15;
// The first look codes this many cells, and leaves this many widths for the whole stretch.
constexpr int glancedCells = 1 << 15;
constexpr int finalists = 3;

int Suggester::byCodeLength(int first) const {
    if (first < narrowestWidth || scan_.cellCount < codedFrom) return first;
    // The count's pick with the widths it is most easily taken for: one and two off (a slant
    // or a shear), the double and quadruple (a dither repeats its rows), and the half, third
    // and so on to an eighth, each with those one and two off (a divisor gathers its
    // multiples; a slant lines up again a few lines on, a line or two off, so that the count
    // picks nearly a multiple of the line length).
    std::vector<int> widths;
    auto add = [&](int w) {
        if (w >= narrowestWidth && w <= last_ &&
            std::find(widths.begin(), widths.end(), w) == widths.end())
            widths.push_back(w);
    };
    for (int w : {first, first - 2, first - 1, first + 1, first + 2, 2 * first, 4 * first}) add(w);
    for (int d = 2; d <= 8; ++d)
        for (int e = -2; e <= 2; ++e) add((first + d / 2) / d + e);
    const int widest = *std::max_element(widths.begin(), widths.end()) + 2;
    const int n = scan_.cellCount;
    const int count = std::min(n, codedCells);
    const CodedStretch stretch = codedStretch(codes_, (n - count) / 2, count, lookBack(widest));
    const double margin = std::log2(namedByChance * static_cast<double>(widths.size()));
    auto saved = [](const LineCode& c) { return c.lineSaving(); };
    // The whole stretch's code of each width, computed once.
    std::vector<std::pair<int, LineCode>> coded;
    auto onStretch = [&](int w) {
        for (const auto& [width, c] : coded)
            if (width == w) return c;
        coded.emplace_back(w, lineCode(stretch, w));
        return coded.back().second;
    };
    // A first look on a part of the stretch leaves a few finalists for the whole of it.
    const int glance = std::min(count, glancedCells);
    const CodedStretch part = codedStretch(codes_, (n - glance) / 2, glance, lookBack(widest));
    // Each width's look is its own: on two cores half of them in a thread of their own.
    std::vector<std::pair<double, int>> looks(widths.empty() ? 0 : widths.size() - 1);
    auto look = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            looks[k - 1] = {saved(lineCode(part, widths[k])), widths[k]};
    };
    if (const std::size_t middle = 1 + looks.size() / 2;
        looks.size() >= 4 && std::thread::hardware_concurrency() >= 2) {
        std::thread upper(look, middle, widths.size());
        look(1, middle);
        upper.join();
    } else {
        look(1, widths.size());
    }
    const auto kept = std::min<std::ptrdiff_t>(finalists, std::ssize(looks));
    std::partial_sort(looks.begin(), looks.begin() + kept, looks.end(), std::greater<>());
    int best = first;
    double most = saved(onStretch(first)) + margin;
    for (auto k = looks.begin(); k != looks.begin() + kept; ++k)
        if (const double s = saved(onStretch(k->second)); s > most) {
            most = s;
            best = k->second;
        }
    // Among the width found and those one and two off, the one whose picture stays put best
    // over many lines: its columns, and its grey four to sixteen lines up.
    const int found = best;
    auto steady = [&](int w) { return onStretch(w).columnSaving() + alignment(stretch, w); };
    double steadiest = steady(found) + std::log2(4 * namedByChance);
    for (int w = found - 2; w <= found + 2; ++w) {
        if (w == found || w < narrowestWidth || w > last_) continue;
        if (const double a = steady(w); a > steadiest) {
            steadiest = a;
            best = w;
        }
    }
    return best;
}

// The lines of a picture tell less the further up they lie, so its cells agree less with
// those two lines up than with those one line up. Groups of 2, 4 or 8 bits whose values
// follow one another at random (bytes of text, of compressed data, pairs 01 and 10) agree by
// their place in the group alone, alike at every multiple: then the group is no line width.
// Lines all alike are a line length, however short.
int Suggester::onlyGroups(int w) const {
    if (w != 2 && w != 4 && w != 8) return 0;
    if (scan_.at(w).agreements == scan_.at(w).pairs) return 0;
    // How far the share at a stands above that at b, in standard errors of the difference: the
    // two come from nearly the same cells, so at most that of two independent shares.
    auto drop = [&](int a, int b) {
        const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
        return (s_.share[i] - s_.share[j]) / (s_.error[i] * std::sqrt(2.0));
    };
    // Pairs and nibbles of bytes agree at 8 as well: the group is the byte.
    const int g = w < 8 && drop(w, 8) < bound(w) ? 8 : w;
    return static_cast<std::size_t>(2 * g) < s_.size() && drop(g, 2 * g) < bound(g) ? g : 0;
}

void Suggester::run() {
    double firstWeight = 0;
    const int agreed = lineLength(firstWeight);
    int folded = byColumns(agreed);
    // The agreements' choice stands where its columns line up too: in the 4001 cells, whose
    // few lines leave the columns less to go by, always; in longer data where it lines up
    // nearly as sharply and is neither a multiple nor a divisor of the columns' choice.
    if (agreed != 0 && folded != agreed && linesUp(agreed) &&
        (folded == 0 || scan_.origin == WidthOrigin::cells ||
         (agreed % folded != 0 && folded % agreed != 0 && 2 * columns(agreed) >= columns(folded))))
        folded = agreed;
    // The agreements alone name a line length only where its columns differ a little too:
    // pairs of cells alike or unlike line up at every even width without any.
    int first = folded != 0                                                  ? folded
                : agreed == narrowestWidth || columns(agreed) >= someColumns ? agreed
                                                                             : 0;
    if (first == 0) return;
    first = byCodeLength(ownLines(first));
    // A width is named only where its cells agree with those one, two or four lines up (the
    // lines its neighbourhood reads; an ordered dither alternates its rows) more often than
    // chance lets them: cells that agree with none of them make no picture of that width.
    const bool agrees = std::ranges::any_of(std::array{1, 2, 4}, [&](int up) {
        const int w = up * first;
        return w <= last_ && s_.z[static_cast<std::size_t>(w)] >= bound(w);
    });
    if (!agrees) return;
    if (const int g = onlyGroups(first); g != 0) {
        scan_.group = g;
        return;
    }
    scan_.suggestions.push_back(
        {first, first == agreed ? firstWeight : weight(first, [](int) { return true; }), {}});
    addFurther();
    for (WidthSuggestion& g : scan_.suggestions)
        for (int x = 2 * g.width; x <= agreeLast_; x += g.width)
            if (standsOut(x)) g.multiples.push_back(x);
    for (int w = narrowestWidth; w <= last_; ++w) {
        const double c = columns_[static_cast<std::size_t>(w)];
        if (!std::isnan(c))
            (w <= widestWidth ? scan_.scores[static_cast<std::size_t>(w - narrowestWidth)]
                              : scan_.wider[static_cast<std::size_t>(w - widestWidth - 1)])
                .columns = c;
    }
}

// Far from chance, so that the sequence is plainly no random one: this many standard errors
// at one width (above chance with the allowance for a rare symbol's skew), where a random
// sequence of 4001 cells reaches 4 about once in a hundred.
constexpr double plainlyNotRandom = 6;

// The width furthest from chance (either way), when that is plainly no chance.
const WidthScore* farFromChance(const WidthScan& scan) {
    const WidthScore* far = nullptr;
    const double rare = std::min(scan.onesShare, 1 - scan.onesShare);
    for (int w = narrowestWidth; w <= scan.lastWidth(); ++w) {
        const WidthScore& g = scan.at(w);
        const double bound = standOutBound(g.pairs, rare, plainlyNotRandom);
        if (g.twoLines && (g.z >= bound || -g.z >= plainlyNotRandom) &&
            (far == nullptr || std::abs(g.z) > std::abs(far->z)))
            far = &g;
    }
    return far;
}

} // namespace

WidthScan scanWidths(const std::vector<std::uint8_t>& codes, long long start, WidthOrigin origin,
                     bool lineStart) {
    WidthScan scan;
    scan.origin = origin;
    scan.start = start;
    scan.cellCount = static_cast<int>(std::min<std::size_t>(codes.size(), mostScanned));
    const int n = scan.cellCount;
    scan.ones = countOnes(codes.data(), n);
    scan.onesShare = n > 0 ? static_cast<double>(scan.ones) / n : 0;
    const int widest = std::max(widestWidth, widestFor(n));
    const int lastLag = widest + 2;
    const std::vector<int> agreements = widthAgreements(codes.data(), n, lastLag);
    const std::vector<double> chances = sampleChances(codes.data(), n, lastLag);
    const Shares s(agreements, widthPairs(n, lastLag), n, scan.ones, chances);

    scan.scores.resize(static_cast<std::size_t>(widestWidth - narrowestWidth + 1));
    scan.wider.resize(static_cast<std::size_t>(widest - widestWidth));
    for (int w = narrowestWidth; w <= widest; ++w) {
        const auto i = static_cast<std::size_t>(w);
        WidthScore& g =
            w <= widestWidth ? scan.scores[i - narrowestWidth] : scan.wider[i - widestWidth - 1];
        g.width = w;
        g.twoLines = s.twoLines(i);
        g.pairs = s.pairs[i];
        g.agreements = s.pairs[i] > 0 ? agreements[i] : 0;
        g.share = s.share[i];
        g.expectation =
            chances.empty() ? 1 - 2 * scan.onesShare * (1 - scan.onesShare) : chances[i];
        g.standardError = s.error[i];
        g.z = s.z[i];
        g.aboveNeighbours = s.evidence(i);
    }

    if (n < 2 * narrowestWidth) {
        scan.verdict = WidthVerdict::tooFewCells;
    } else if (s.rare == 0) {
        scan.verdict = WidthVerdict::oneSymbol;
    } else {
        Suggester(s, scan, codes.data()).run();
        if (!scan.suggestions.empty()) {
            scan.verdict = WidthVerdict::found;
            // A file's picture: fewer symbols than the scan takes are the rest of the file.
            if (lineStart && origin == WidthOrigin::file)
                scan.lineStart = linesBegin(codes.data(), n, scan.suggestions.front().width,
                                            codes.size() < static_cast<std::size_t>(mostScanned));
        } else if (scan.group != 0) {
            scan.verdict = WidthVerdict::bitGroups;
        } else if (const WidthScore* far = farFromChance(scan)) {
            scan.verdict = WidthVerdict::noLines;
            scan.farWidth = far->width;
        } else {
            scan.verdict = WidthVerdict::noneStands;
        }
    }
    return scan;
}

WidthScan scanWidths(const Cells& cells, int start) {
    start = std::clamp(start, 0, lastCell);
    return scanWidths(std::vector<std::uint8_t>(cells.begin() + start, cells.end()), start,
                      WidthOrigin::cells);
}

long long pictureStart(const WidthScan& scan) {
    if (scan.verdict != WidthVerdict::found || scan.lineStart <= 0) return -1;
    const long long first = scan.start + scan.lineStart;
    if (first <= lastCell) return first;
    return first % scan.suggestions.front().width;
}
