#include "views/widths.h"

#include "core/linebreak.h"
#include "core/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using Word = std::uint64_t;
constexpr int wordBits = 64;
constexpr int lastLag = widestWidth + 2;
// How much better the multiples of a larger width must line up than the other multiples of
// its divisor for the divisor to count as a mere divisor.
constexpr double betterLines = 2.5;
// A width carried by its multiples together has had a second look at chance, so it must
// clear the bound by this much more.
constexpr double secondLook = 1;

int heldStart(int start) {
    return std::clamp(start, 0, lastCell);
}

// ---- the agreement counts ----

[[gnu::always_inline]] inline int popcount(Word x) {
    return __builtin_popcountll(x);
}

// bits holds cell start + j at bit j, with spare zero words behind the last cell so that
// every shift up to lastLag reads inside it. Width w compares word q with the bits w further
// on, which straddle two words; the last, partial word is masked to the pairs.
[[gnu::always_inline]] inline void packedLoop(const std::vector<Word>& bits, int n,
                                              std::vector<int>& agreements) {
    const Word* b = bits.data();
    for (int w = 1; w <= lastLag; ++w) {
        const int pairs = n - w;
        if (pairs <= 0) break;
        const Word* e = b + w / wordBits;
        const int r = w % wordBits;
        const int full = pairs / wordBits;
        const int tail = pairs % wordBits;
        // Two sums, so that the population counts need not wait for each other.
        int differA = 0, differB = 0;
        int q = 0;
        if (r == 0) {
            for (; q + 1 < full; q += 2) {
                differA += popcount(b[q] ^ e[q]);
                differB += popcount(b[q + 1] ^ e[q + 1]);
            }
            for (; q < full; ++q) differA += popcount(b[q] ^ e[q]);
            if (tail != 0) differA += popcount((b[q] ^ e[q]) & ((Word{1} << tail) - 1));
        } else {
            const int l = wordBits - r;
            for (; q + 1 < full; q += 2) {
                differA += popcount(b[q] ^ ((e[q] >> r) | (e[q + 1] << l)));
                differB += popcount(b[q + 1] ^ ((e[q + 1] >> r) | (e[q + 2] << l)));
            }
            for (; q < full; ++q) differA += popcount(b[q] ^ ((e[q] >> r) | (e[q + 1] << l)));
            if (tail != 0)
                differA +=
                    popcount((b[q] ^ ((e[q] >> r) | (e[q + 1] << l))) & ((Word{1} << tail) - 1));
        }
        agreements[static_cast<std::size_t>(w)] = pairs - differA - differB;
    }
}

void packedPortable(const std::vector<Word>& bits, int n, std::vector<int>& agreements) {
    packedLoop(bits, n, agreements);
}

#if defined(__x86_64__) || defined(__i386__)
// The same loop with the processor's own population count, where it has one.
__attribute__((target("popcnt"))) void packedHardware(const std::vector<Word>& bits, int n,
                                                      std::vector<int>& agreements) {
    packedLoop(bits, n, agreements);
}

bool hasHardwarePopcount() {
    return __builtin_cpu_supports("popcnt");
}
#endif

// ---- the weighing ----

// A rare symbol's coincidences are few and their count is skewed to the right, so the
// normal bound lets a handful of chance coincidences pass for a line. The bound is raised by
// the Cornish-Fisher term of a Poisson count with the expected number of coincidences of
// the rarer symbol; for an even share of ones it adds less than a tenth.
double standOutBound(int pairs, double rareShare) {
    const double expected = pairs * rareShare * rareShare;
    if (expected <= 0) return standOut;
    return standOut + (standOut * standOut - 1) / (6 * std::sqrt(expected));
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>((v.size() - 1) / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

constexpr double none = -std::numeric_limits<double>::infinity();

// The shares of the widths 1 .. 152 (two beyond the widest, so that every width in the
// range has the neighbours it is weighed against) and what the weighing asks of them.
struct Shares {
    Shares(const std::vector<int>& agreements, int cells, int ones);

    std::size_t size() const { return share.size(); }
    bool twoLines(std::size_t w) const { return cells >= 2 * static_cast<int>(w); }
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
    double rare = 0; // the share of the rarer symbol
    std::vector<int> pairs;
    std::vector<double> share, error, z;
};

Shares::Shares(const std::vector<int>& agreements, int cellsUsed, int ones) : cells(cellsUsed) {
    const double p = static_cast<double>(ones) / cells;
    const double q = 1 - p;
    const double expectation = p * p + q * q;
    rare = std::min(p, q);
    const auto n = static_cast<std::size_t>(lastLag + 1);
    pairs.assign(n, 0);
    share.assign(n, 0);
    error.assign(n, 0);
    z.assign(n, 0);
    for (std::size_t w = 1; w < n; ++w) {
        pairs[w] = std::max(cells - static_cast<int>(w), 0);
        if (pairs[w] == 0) continue;
        share[w] = static_cast<double>(agreements[w]) / pairs[w];
        if (rare == 0) continue;
        error[w] = 2 * p * q / std::sqrt(static_cast<double>(pairs[w]));
        z[w] = (share[w] - expectation) / error[w];
    }
}

// Picks the line length and further suggestions from the scores of the scan.
class Suggester {
  public:
    Suggester(const Shares& s, WidthScan& scan) : s_(s), scan_(scan) {}
    void run();

  private:
    // The multiples of w within the range that are scored.
    std::vector<int> multiples(int w) const {
        std::vector<int> m;
        for (int x = w; x <= widestWidth && s_.twoLines(static_cast<std::size_t>(x)); x += w)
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

    const Shares& s_;
    WidthScan& scan_;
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
            if (m >= g.width && m <= widestWidth && m % g.width == 0 &&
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
    for (const WidthScore& g : scan_.scores)
        if (g.twoLines && g.width % w != 0 && count(g.width)) others.push_back(g.aboveNeighbours);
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
    // The narrowest such width is the line length.
    for (int w = narrowestWidth; w <= widestWidth; ++w) {
        const WidthScore& g = scan_.at(w);
        if (g.twoLines && g.agreements == g.pairs && standsOut(w)) {
            firstWeight = weight(w, every);
            return w;
        }
    }
    int first = 0;
    firstWeight = 0;
    for (int w = narrowestWidth; w <= widestWidth; ++w) {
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
    for (const WidthScore& g : scan_.scores)
        if (g.twoLines && unexplained(g.width)) {
            squares += g.aboveNeighbours * g.aboveNeighbours;
            ++count;
        }
    const double spread = std::max(1.0, count > 0 ? std::sqrt(squares / count) : 0.0);
    std::vector<WidthSuggestion> further;
    for (int w = narrowestWidth; w <= widestWidth; ++w)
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

void Suggester::run() {
    double firstWeight = 0;
    const int first = lineLength(firstWeight);
    if (first == 0) return;
    scan_.suggestions.push_back({first, firstWeight, {}});
    addFurther();
    for (WidthSuggestion& g : scan_.suggestions)
        for (int x = 2 * g.width; x <= widestWidth; x += g.width)
            if (standsOut(x)) g.multiples.push_back(x);
}

// A share in per cent to one decimal; short of all (or above none) it keeps as many more
// decimals as it takes not to read 100 (or 0).
std::string percent(double share) {
    double scale = 10;
    double shown = std::round(share * 100 * scale) / scale;
    while (scale < 1e5 && ((shown >= 100 && share < 1) || (shown <= 0 && share > 0))) {
        scale *= 10;
        shown = std::round(share * 100 * scale) / scale;
    }
    return numText(static_cast<float>(shown));
}

std::string widthList(const std::vector<int>& widths) {
    std::string s;
    for (int w : widths) s += numText(w);
    return s;
}

} // namespace

std::vector<int> widthAgreementsLiteral(const Cells& cells, int start) {
    start = heldStart(start);
    std::vector<int> agreements(static_cast<std::size_t>(lastLag + 1), 0);
    agreements[0] = cellCount - start;
    for (int w = 1; w <= lastLag; ++w) {
        int same = 0;
        for (int k = start; k + w <= lastCell; ++k)
            if (cells[static_cast<std::size_t>(k)] == cells[static_cast<std::size_t>(k + w)])
                ++same;
        agreements[static_cast<std::size_t>(w)] = same;
    }
    return agreements;
}

namespace {

// Packs the cells start .. 4000 one bit a cell (1 for codeOne) into `bits`, eight at a time:
// codeOne (A2) and codeZero (C6) differ in bit 6, which is gathered from the eight bytes by
// one multiplication. False when a cell holds some other code, for which one bit is not
// enough.
bool packCells(const std::uint8_t* c, int n, std::vector<Word>& bits) {
    constexpr Word lowBits = 0x0101010101010101;
    constexpr Word allOne = lowBits * codeOne;
    constexpr Word oneZeroDiffer = codeOne ^ codeZero; // 0x64
    static_assert(((codeOne >> 6) & 1) == 0 && ((codeZero >> 6) & 1) == 1);
    int j = 0;
    for (; j + 8 <= n; j += 8) {
        Word x;
        std::memcpy(&x, c + j, sizeof x);
        const Word zeros = (x >> 6) & lowBits;
        if (x != (allOne ^ (zeros * oneZeroDiffer))) return false;
        const Word gathered = ((zeros ^ lowBits) * 0x0102040810204080) >> 56;
        bits[static_cast<std::size_t>(j / wordBits)] |= gathered << (j % wordBits);
    }
    for (; j < n; ++j) {
        if (c[j] != codeOne && c[j] != codeZero) return false;
        bits[static_cast<std::size_t>(j / wordBits)] |= Word{c[j] == codeOne} << (j % wordBits);
    }
    return true;
}

} // namespace

std::vector<int> widthAgreements(const Cells& cells, int start) {
    start = heldStart(start);
    const int n = cellCount - start;
    std::vector<Word> bits(static_cast<std::size_t>((n + wordBits - 1) / wordBits + 4), 0);
    if (!packCells(cells.data() + start, n, bits)) return widthAgreementsLiteral(cells, start);

    std::vector<int> agreements(static_cast<std::size_t>(lastLag + 1), 0);
    agreements[0] = n;
#if defined(__x86_64__) || defined(__i386__)
    static const bool hardware = hasHardwarePopcount();
    if (hardware) {
        packedHardware(bits, n, agreements);
        return agreements;
    }
#endif
    packedPortable(bits, n, agreements);
    return agreements;
}

WidthScan scoreWidths(const std::vector<int>& agreements, int start, int ones) {
    WidthScan scan;
    scan.start = heldStart(start);
    scan.cellCount = cellCount - scan.start;
    scan.ones = ones;
    scan.onesShare = static_cast<double>(ones) / scan.cellCount;
    const Shares s(agreements, scan.cellCount, ones);

    scan.scores.resize(static_cast<std::size_t>(widestWidth - narrowestWidth + 1));
    for (int w = narrowestWidth; w <= widestWidth; ++w) {
        const auto i = static_cast<std::size_t>(w);
        WidthScore& g = scan.scores[i - narrowestWidth];
        g.width = w;
        g.twoLines = s.twoLines(i);
        g.pairs = s.pairs[i];
        g.agreements = s.pairs[i] > 0 ? agreements[i] : 0;
        g.share = s.share[i];
        g.expectation = 1 - 2 * scan.onesShare * (1 - scan.onesShare);
        g.standardError = s.error[i];
        g.z = s.z[i];
        g.aboveNeighbours = s.evidence(i);
    }

    if (scan.cellCount < 2 * narrowestWidth)
        scan.verdict = WidthVerdict::tooFewCells;
    else if (s.rare == 0)
        scan.verdict = WidthVerdict::oneSymbol;
    else {
        Suggester(s, scan).run();
        scan.verdict = scan.suggestions.empty() ? WidthVerdict::noneStands : WidthVerdict::found;
    }
    return scan;
}

WidthScan scanWidths(const Cells& cells, int start) {
    start = heldStart(start);
    int ones = 0;
    for (int k = start; k <= lastCell; ++k) ones += cells[static_cast<std::size_t>(k)] == codeOne;
    return scoreWidths(widthAgreements(cells, start), start, ones);
}

std::string widthReport(const WidthScan& scan) {
    const std::string none = "Keine Breite fällt auf.";
    std::string r;
    auto line = [&](const std::string& text) {
        if (!r.empty()) r += lineBreak;
        r += text;
    };
    switch (scan.verdict) {
    case WidthVerdict::tooFewCells:
        line(none);
        line("Ab Zelle" + numText(scan.start) +
             (scan.cellCount == 1 ? " bleibt 1 Zelle"
                                  : " bleiben" + numText(scan.cellCount) + " Zellen") +
             ", zu wenig für zwei Zeilen.");
        return r;
    case WidthVerdict::oneSymbol:
        line(none);
        line("Alle Zellen ab" + numText(scan.start) + " sind gleich, jede Breite passt.");
        return r;
    case WidthVerdict::noneStands: {
        const WidthScore* top = nullptr;
        for (const WidthScore& g : scan.scores)
            if (g.twoLines && (!top || g.share > top->share)) top = &g;
        line(none);
        line("Am ehesten Breite" + numText(top->width) + ":" + percent(top->share) +
             " % gleich der Zelle darüber,");
        line("zufällig wären es" + percent(top->expectation) + " %.");
        return r;
    }
    case WidthVerdict::found:
        break;
    }
    const WidthSuggestion& first = scan.suggestions.front();
    const WidthScore& s = scan.at(first.width);
    line("Die auffälligste Breite ist" + numText(first.width) + ".");
    line("Dort gleichen" + numText(s.agreements) + " von" + numText(s.pairs) +
         " Zellen der Zelle darüber,");
    line("das sind" + percent(s.share) + " %, zufällig wären es" + percent(s.expectation) + " %.");
    if (!first.multiples.empty())
        line("Auch die Vielfachen" + widthList(first.multiples) + " fallen auf.");
    for (std::size_t k = 1; k < scan.suggestions.size(); ++k) {
        const WidthSuggestion& o = scan.suggestions[k];
        line("Auch" + numText(o.width) + " fällt auf" +
             (o.multiples.empty() ? "" : ", mit" + widthList(o.multiples)) + ".");
    }
    return r;
}

WidthChartScale widthChartScale(const WidthScan& scan) {
    double low = scan.scores.front().expectation;
    double high = low;
    for (const WidthScore& g : scan.scores)
        if (g.twoLines) {
            low = std::min(low, g.share);
            high = std::max(high, g.share);
        }
    const double spare = std::max((high - low) / 10, 0.01);
    const double top = std::min(1.0, high + spare);
    const double bottom = std::max(0.0, low - spare);
    return {static_cast<float>(top), static_cast<float>(top - bottom)};
}

int widthAt(float x) {
    const long long w = floorWhole(static_cast<double>(x)) + narrowestWidth;
    return static_cast<int>(std::clamp<long long>(w, narrowestWidth, widestWidth));
}

int chosenWidth(const WidthScan& scan, float x) {
    // The width whose point lies at x, not yet rounded to a unit.
    const double at = static_cast<double>(x) + 1.5;
    int best = 0;
    double nearest = snapWidths;
    for (const WidthSuggestion& s : scan.suggestions) {
        const double d = std::abs(s.width - at);
        if (d <= nearest && (best == 0 || d < nearest)) {
            best = s.width;
            nearest = d;
        }
    }
    return best != 0 ? best : widthAt(x);
}

int widthFromLag(float x, float halfWidth) {
    const float lag = std::floor(x - halfWidth);
    const float w = std::abs(lag);
    if (w < narrowestWidth || w > widestWidth) return 0;
    return static_cast<int>(w);
}
