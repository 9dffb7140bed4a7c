#include "views/pattern.h"

#include "core/bitpack.h"
#include "core/linebreak.h"
#include "core/numtext.h"
#include "core/say.h"

#include <algorithm>
#include <array>
#include <cstddef>

using namespace bitpack;

namespace {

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

// Up to this many fixed characters in a stretch the straight runs beat packing the ring
// (measured: both take about 50 microseconds at 128).
constexpr int sparseLimit = 128;

} // namespace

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
        withPopcount<patternPackedLoop>(plan, score);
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
    return joinLines(
        {say::fill(say::tx("Musteranzeige", "Muster = %1"), {muster}),
         say::fill(say::tx("Musteranzeige", "Korrelation = 1 : %1"), {numText(c.fullCount)}),
         say::fill(say::tx("Musteranzeige", "Korrelation = -1 : %1"), {numText(c.inverseCount)}),
         say::fill(say::tx("Musteranzeige", "Korrelation = 0 : %1"), {numText(c.zeroCount)})});
}
