#include "views/autocorrelation.h"

#include "core/bitpack.h"
#include "core/linebreak.h"
#include "core/numtext.h"
#include "core/say.h"

#include <algorithm>
#include <array>
#include <cstddef>

using namespace bitpack;

namespace {

// ---- straight pieces of the window against the shifted ring ----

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

} // namespace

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
        withPopcount<autoPackedLoop>(plan);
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
    return joinLines({say::tx("Autokorrelation", "Die extremen Korrelationswerte betragen"),
                      numText(rBest) + " : " + numText(rWorst),
                      say::tx("Autokorrelation", "zu Ihnen gehören die Abstände "),
                      numText(static_cast<float>(r.iBest) - halfWidth) + " : " +
                          numText(static_cast<float>(r.iWorst) - halfWidth)});
}
