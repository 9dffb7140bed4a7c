#include "views/correlation.h"

#include "core/numtext.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using Word = std::uint64_t;
constexpr int wordBits = 64;

int wordsFor(int bits) {
    return (bits + wordBits - 1) / wordBits;
}

// A window's cell past 4000 goes on round the ring, as a shifted cell does.
int windowCell(int k) {
    return k > ringLength ? k - ringLength : k;
}

// The autocorrelation's ring step: one step either way, so 0 and 4000 both stay.
int shiftedCell(int m) {
    if (m > ringLength) m -= ringLength;
    if (m < 0) m += ringLength;
    return m;
}

// Bits j of `out` set where bytes[j] differs from `ref`; with two codes in play that makes
// "same bit" the same as "same code".
void packDiffers(const std::uint8_t* bytes, int n, std::uint8_t ref, std::vector<Word>& out) {
    std::fill(out.begin(), out.end(), 0);
    for (int j = 0; j < n; ++j)
        out[static_cast<std::size_t>(j / wordBits)] |= Word{bytes[j] != ref} << (j % wordBits);
}

void packEquals(const std::uint8_t* bytes, int n, std::uint8_t code, std::vector<Word>& out) {
    std::fill(out.begin(), out.end(), 0);
    for (int j = 0; j < n; ++j)
        out[static_cast<std::size_t>(j / wordBits)] |= Word{bytes[j] == code} << (j % wordBits);
}

// out[q] holds the bits r .. r + 63 of word q onwards; `in` has one word more than `out`.
void shiftDown(const std::vector<Word>& in, int r, std::vector<Word>& out) {
    const std::size_t n = out.size();
    if (r == 0) {
        std::copy_n(in.begin(), n, out.begin());
        return;
    }
    for (std::size_t q = 0; q < n; ++q) out[q] = (in[q] >> r) | (in[q + 1] << (wordBits - r));
}

// ---- autocorrelation: straight pieces of the window against the shifted ring ----

// The shifted cells m = k + lag lie in -2000 .. 6000 for every window and lag the panel
// allows; `shifted` holds them from m = -2000 on, already brought onto the ring.
constexpr int shiftedLow = -ringLength / 2;
constexpr int shiftedCount = ringLength + ringLength + 1;

struct Piece {
    int first = 0; // cell of the window's first cell in this piece, on the ring
    int length = 0;
};

// The window start .. start + breite in at most two straight pieces: up to cell 4000, and
// from cell 1 on when it runs past 4000.
std::array<Piece, 2> windowPieces(int start, int breite) {
    const int end = start + breite;
    std::array<Piece, 2> p{};
    p[0] = {start, std::min(end, ringLength) - start + 1};
    if (end > ringLength) p[1] = {1, end - ringLength};
    return p;
}

struct AutoPlan {
    int breite = 0;
    int halfWidth = 0;
    std::array<Piece, 2> pieces{};
    std::array<std::vector<Word>, 2> window; // the pieces' bits
    std::vector<Word> shifted;               // bits of the shifted cells, one spare word
    std::vector<int> counts;
};

// Written once and compiled twice below: with and without the processor's own population
// count, which the builtin turns into one instruction only where the target allows it.
[[gnu::always_inline]] inline int popcount(Word x) {
    return __builtin_popcountll(x);
}

[[gnu::always_inline]] inline void autoPackedLoop(AutoPlan& plan) {
    std::vector<Word> aligned(plan.shifted.size() - 1);
    for (std::size_t p = 0; p < plan.pieces.size(); ++p) {
        const Piece piece = plan.pieces[p];
        if (piece.length == 0) continue;
        const Word* w = plan.window[p].data();
        const int nw = wordsFor(piece.length);
        const int tail = piece.length % wordBits;
        const Word lastMask = tail == 0 ? ~Word{0} : (Word{1} << tail) - 1;
        // Index i compares the piece with the shifted cells from bit `base` + i on.
        const int base = piece.first - plan.halfWidth - shiftedLow;
        for (int r = 0; r < wordBits; ++r) {
            // Every index whose bit offset lies r past a word boundary uses one shifted copy.
            const int i0 = ((r - base) % wordBits + wordBits) % wordBits;
            if (i0 > plan.breite) continue;
            shiftDown(plan.shifted, r, aligned);
            for (int i = i0; i <= plan.breite; i += wordBits) {
                const Word* e = aligned.data() + (base + i) / wordBits;
                int differ = 0;
                for (int j = 0; j < nw - 1; ++j) differ += popcount(w[j] ^ e[j]);
                differ += popcount((w[nw - 1] ^ e[nw - 1]) & lastMask);
                plan.counts[static_cast<std::size_t>(i)] += piece.length - differ;
            }
        }
    }
}

void autoPackedPortable(AutoPlan& plan) {
    autoPackedLoop(plan);
}

#if defined(__x86_64__) || defined(__i386__)
// The same loop with the processor's own population count, where it has one.
__attribute__((target("popcnt"))) void autoPackedHardware(AutoPlan& plan) {
    autoPackedLoop(plan);
}

bool hasHardwarePopcount() {
    return __builtin_cpu_supports("popcnt");
}
#endif

// Cells other than the two codes cannot be packed into one bit: compare byte by byte.
void autoBytes(AutoPlan& plan, const Cells& cells, const std::vector<std::uint8_t>& shifted) {
    for (const Piece& piece : plan.pieces) {
        if (piece.length == 0) continue;
        const std::uint8_t* w = cells.data() + piece.first;
        const int base = piece.first - plan.halfWidth - shiftedLow;
        for (int i = 0; i <= plan.breite; ++i) {
            const std::uint8_t* e = shifted.data() + base + i;
            int same = 0;
            for (int j = 0; j < piece.length; ++j) same += w[j] == e[j];
            plan.counts[static_cast<std::size_t>(i)] += same;
        }
    }
}

// Whether every cell holds `a` or one other code.
bool twoCodesAtMost(const Cells& cells) {
    const std::uint8_t a = cells[0];
    int b = -1;
    for (std::uint8_t c : cells) {
        if (c == a || c == b) continue;
        if (b >= 0) return false;
        b = c;
    }
    return true;
}

// ---- pattern search ----

// The cells that pattern characters lie on: ring[j] is cell 1 + j mod 4000, so position s
// and character k (counted from 1 within a stretch of at most 4000) meet at ring[s + k - 1].
constexpr int ringSpan = 2 * ringLength + 3 * wordBits;

std::vector<std::uint8_t> patternRing(const Cells& cells) {
    std::vector<std::uint8_t> ring(ringSpan);
    for (int j = 0; j < ringSpan; j += ringLength)
        std::copy_n(cells.begin() + 1, std::min(ringLength, ringSpan - j), ring.begin() + j);
    return ring;
}

// Few fixed characters: add each one's +1 or -1 to all 4000 positions in one straight run,
// which the compiler turns into vector code.
void patternSparse(const std::vector<std::uint8_t>& ring, const PatternWant& p, int from, int to,
                   std::vector<std::int32_t>& score) {
    std::array<std::int16_t, ringLength> acc{};
    for (int k = from; k <= to; ++k) {
        const int code = p.want[static_cast<std::size_t>(k)];
        if (code < 0) continue;
        const auto want = static_cast<std::uint8_t>(code);
        const std::uint8_t* __restrict cell = ring.data() + (k - from + 1);
        std::int16_t* __restrict a = acc.data();
        for (int s = 0; s < ringLength; ++s)
            a[s] = static_cast<std::int16_t>(a[s] + (cell[s] == want ? 1 : -1));
    }
    for (int s = 0; s < ringLength; ++s)
        score[static_cast<std::size_t>(s + 1)] += acc[static_cast<std::size_t>(s)];
}

struct PatternPlan {
    std::vector<Word> ringZero, ringOne; // cells holding codeZero / codeOne, one spare word
    std::vector<Word> wantZero, wantOne; // pattern characters "1" / "0"
    int fixed = 0;
};

[[gnu::always_inline]] inline void patternPackedLoop(const PatternPlan& plan,
                                                     std::vector<std::int32_t>& score) {
    std::vector<Word> zero(plan.ringZero.size() - 1), one(plan.ringOne.size() - 1);
    const int nw = static_cast<int>(plan.wantZero.size());
    const Word* wz = plan.wantZero.data();
    const Word* wo = plan.wantOne.data();
    for (int r = 0; r < wordBits; ++r) {
        shiftDown(plan.ringZero, r, zero);
        shiftDown(plan.ringOne, r, one);
        for (int s = r == 0 ? wordBits : r; s <= ringLength; s += wordBits) {
            const Word* z = zero.data() + s / wordBits;
            const Word* o = one.data() + s / wordBits;
            int agree = 0;
            // A character wants one code or the other, never both, so the two halves of the
            // test never overlap and one count serves both.
            for (int j = 0; j < nw; ++j) agree += popcount((wz[j] & z[j]) | (wo[j] & o[j]));
            score[static_cast<std::size_t>(s)] += 2 * agree - plan.fixed;
        }
    }
}

void patternPackedPortable(const PatternPlan& plan, std::vector<std::int32_t>& score) {
    patternPackedLoop(plan, score);
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("popcnt"))) void patternPackedHardware(const PatternPlan& plan,
                                                             std::vector<std::int32_t>& score) {
    patternPackedLoop(plan, score);
}
#endif

// Up to this many fixed characters in a stretch the straight runs beat packing the ring
// (measured: both take about 50 microseconds at 128).
constexpr int sparseLimit = 128;

} // namespace

// ---- autocorrelation ----

int autoHalfWidth(int breite) {
    return static_cast<int>(floorWhole(breite / 2.0));
}

AutoResult autoCorrelationLiteral(const Cells& cells, int start, int breite) {
    start = std::clamp(start, 0, ringLength);
    breite = std::clamp(breite, 0, ringLength);
    const int halfWidth = autoHalfWidth(breite);
    AutoResult r;
    r.counts.assign(static_cast<std::size_t>(breite) + 1, 0);
    for (int i = 0; i <= breite; ++i) {
        const int lag = i - halfWidth;
        auto& count = r.counts[static_cast<std::size_t>(i)];
        for (int k = start; k <= start + breite; ++k) {
            const int cell = windowCell(k);
            const int m = shiftedCell(cell + lag);
            if (cells[static_cast<std::size_t>(cell)] == cells[static_cast<std::size_t>(m)])
                count = static_cast<std::int16_t>(count + 1);
        }
        if (count > r.best && lag != 0) {
            r.best = count;
            r.iBest = i;
        }
        if (count < r.worst) {
            r.worst = count;
            r.iWorst = i;
        }
    }
    return r;
}

std::vector<std::int16_t> autoCounts(const Cells& cells, int start, int breite) {
    AutoPlan plan;
    plan.breite = std::clamp(breite, 0, ringLength);
    plan.halfWidth = autoHalfWidth(plan.breite);
    plan.pieces = windowPieces(std::clamp(start, 0, ringLength), plan.breite);
    plan.counts.assign(static_cast<std::size_t>(plan.breite) + 1, 0);

    std::vector<std::uint8_t> shifted(shiftedCount);
    for (int t = 0; t < shiftedCount; ++t)
        shifted[static_cast<std::size_t>(t)] =
            cells[static_cast<std::size_t>(shiftedCell(t + shiftedLow))];

    if (twoCodesAtMost(cells)) {
        const std::uint8_t ref = cells[0];
        plan.shifted.resize(static_cast<std::size_t>(wordsFor(shiftedCount)) + 1);
        packDiffers(shifted.data(), shiftedCount, ref, plan.shifted);
        for (std::size_t p = 0; p < plan.pieces.size(); ++p) {
            const Piece piece = plan.pieces[p];
            plan.window[p].resize(static_cast<std::size_t>(wordsFor(piece.length)));
            packDiffers(cells.data() + piece.first, piece.length, ref, plan.window[p]);
        }
#if defined(__x86_64__) || defined(__i386__)
        if (hasHardwarePopcount())
            autoPackedHardware(plan);
        else
            autoPackedPortable(plan);
#else
        autoPackedPortable(plan);
#endif
    } else {
        autoBytes(plan, cells, shifted);
    }
    return {plan.counts.begin(), plan.counts.end()};
}

AutoResult autoExtremes(std::vector<std::int16_t> counts, int halfWidth) {
    AutoResult r;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int count = counts[i];
        const int lag = static_cast<int>(i) - halfWidth;
        if (count > r.best && lag != 0) {
            r.best = count;
            r.iBest = static_cast<int>(i);
        }
        if (count < r.worst) {
            r.worst = count;
            r.iWorst = static_cast<int>(i);
        }
    }
    r.counts = std::move(counts);
    return r;
}

std::string autoReport(const AutoResult& r, int breite, float halfWidth) {
    const double rBest = static_cast<double>(r.best) / (breite + 1);
    const double rWorst = static_cast<double>(r.worst) / (breite + 1);
    return "Die extremen Korrelationswerte betragen\r\n" + numText(rBest) + " : " +
           numText(rWorst) + "\r\nzu Ihnen gehören die Abstände \r\n" +
           numText(static_cast<float>(r.iBest) - halfWidth) + " : " +
           numText(static_cast<float>(r.iWorst) - halfWidth);
}

// ---- pattern search ----

PatternWant patternWant(const std::string& muster) {
    // The pattern holds only "1", "0" and "*", so its characters are its bytes.
    PatternWant p;
    p.want.assign(muster.size() + 1, 0);
    for (std::size_t k = 1; k <= muster.size(); ++k) {
        p.want[k] = -1;
        if (muster[k - 1] == '1') {
            p.want[k] = codeZero;
            ++p.fixedCount;
        }
        if (muster[k - 1] == '0') {
            p.want[k] = codeOne;
            ++p.fixedCount;
        }
    }
    return p;
}

std::vector<std::int32_t> patternScoresLiteral(const Cells& cells, const PatternWant& p) {
    std::vector<std::int32_t> score(cellCount, 0);
    const int length = static_cast<int>(p.want.size()) - 1;
    for (int s = 1; s <= ringLength; ++s) {
        auto& sc = score[static_cast<std::size_t>(s)];
        for (int k = 1; k <= length; ++k) {
            int m = s + k;
            while (m > ringLength) m -= ringLength;
            const int want = p.want[static_cast<std::size_t>(k)];
            if (want >= 0) {
                if (cells[static_cast<std::size_t>(m)] == want)
                    ++sc;
                else
                    --sc;
            }
        }
    }
    return score;
}

std::vector<std::int32_t> patternScores(const Cells& cells, const PatternWant& p) {
    std::vector<std::int32_t> score(cellCount, 0);
    const int length = static_cast<int>(p.want.size()) - 1;
    if (p.fixedCount == 0) return score;
    const std::vector<std::uint8_t> ring = patternRing(cells);
    PatternPlan plan;

    // Characters 4000 apart lie on the same cell, so a long pattern is the sum of its
    // stretches of 4000 characters, each searched on its own.
    for (int from = 1; from <= length; from += ringLength) {
        const int to = std::min(length, from + ringLength - 1);
        int fixed = 0;
        for (int k = from; k <= to; ++k) fixed += p.want[static_cast<std::size_t>(k)] >= 0;
        if (fixed == 0) continue;
        if (fixed <= sparseLimit) {
            patternSparse(ring, p, from, to, score);
            continue;
        }
        if (plan.ringZero.empty()) {
            plan.ringZero.resize(static_cast<std::size_t>(wordsFor(ringSpan)) + 1);
            plan.ringOne.resize(plan.ringZero.size());
            packEquals(ring.data(), ringSpan, codeZero, plan.ringZero);
            packEquals(ring.data(), ringSpan, codeOne, plan.ringOne);
        }
        const int span = to - from + 1;
        plan.wantZero.assign(static_cast<std::size_t>(wordsFor(span)), 0);
        plan.wantOne.assign(plan.wantZero.size(), 0);
        for (int k = from; k <= to; ++k) {
            const int j = k - from;
            const Word bit = Word{1} << (j % wordBits);
            const int want = p.want[static_cast<std::size_t>(k)];
            if (want == codeZero) plan.wantZero[static_cast<std::size_t>(j / wordBits)] |= bit;
            if (want == codeOne) plan.wantOne[static_cast<std::size_t>(j / wordBits)] |= bit;
        }
        plan.fixed = fixed;
#if defined(__x86_64__) || defined(__i386__)
        if (hasHardwarePopcount())
            patternPackedHardware(plan, score);
        else
            patternPackedPortable(plan, score);
#else
        patternPackedPortable(plan, score);
#endif
    }
    return score;
}

int patternChartHalf(int fixedCount) {
    return std::max(fixedCount, 1);
}

PatternCounts patternCounts(const std::vector<std::int32_t>& score, int fixedCount) {
    PatternCounts c;
    for (int s = 1; s <= ringLength; ++s) {
        const int sc = score[static_cast<std::size_t>(s)];
        // Without a fixed character nothing was compared: every position balances out, and
        // none agrees or disagrees fully.
        if (fixedCount > 0 && sc == fixedCount) ++c.fullCount;
        if (fixedCount > 0 && sc == -fixedCount) ++c.inverseCount;
        if (sc == 0) ++c.zeroCount;
    }
    return c;
}

std::string patternReport(const std::string& muster, const PatternCounts& c) {
    return "Muster = " + muster + "\r\nKorrelation = 1 : " + numText(c.fullCount) +
           "\r\nKorrelation = -1 : " + numText(c.inverseCount) +
           "\r\nKorrelation = 0 : " + numText(c.zeroCount);
}
