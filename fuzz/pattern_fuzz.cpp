// The pattern grammar and the search: the first two bytes seed the sequence, the rest is the
// typed pattern text. The fast search must score every position exactly like the
// cell-by-cell loop, and the scores stay within -n .. n.
#include "sources/typed.h"
#include "views/pattern.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::uint32_t seed = data[0] | (data[1] << 8);
    Cells cells;
    for (auto& c : cells) {
        seed = seed * 1103515245u + 12345u;
        c = (seed >> 16) & 1 ? codeOne : codeZero;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::optional<std::string> made = patternFromText(text);
    if (!made) return 0;
    const std::string& muster = *made;
    if (muster.size() > patternLimit) std::abort();
    const PatternWant want = patternWant(muster);
    const auto fast = patternScores(cells, want);
    if (fast.size() != static_cast<std::size_t>(cellCount)) std::abort();
    // The literal loop costs 4000 x L steps; compare it only where that stays quick.
    if (muster.size() <= 300 && fast != patternScoresLiteral(cells, want)) std::abort();
    for (std::size_t s = 1; s < fast.size(); ++s)
        if (fast[s] > want.fixedCount || fast[s] < -want.fixedCount) std::abort();
    const PatternCounts counts = patternCounts(fast, want.fixedCount);
    if (counts.zeroCount > 4000 || counts.fullCount > 4000 || counts.inverseCount > 4000)
        std::abort();
    if (patternChartHalf(want.fixedCount) <= 0) std::abort();
    return 0;
}
