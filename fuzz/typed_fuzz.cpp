// Typed input in all five modes: the first byte picks the mode, the rest is the text of the
// input box as code page 1252 bytes, of any length. Whatever is typed, the sequence ends as
// valid symbols that repeat what was stored without a gap.
#include "sources/typed.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int mode = data[0] % 5;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (mode == 0) {
        const std::optional<std::string> made = patternFromText(text);
        const auto letters =
            std::count_if(text.begin(), text.end(), [](char c) { return c == 'L' || c == 'H'; });
        // One letter with its wildcards makes at most 4000 characters: a refusal needs two.
        if (!made) {
            if (letters < 2) std::abort();
            return 0;
        }
        const std::string& muster = *made;
        if (muster.size() > patternLimit) std::abort();
        if (muster.find_first_not_of("01*") != std::string::npos) std::abort();
        const auto fixed =
            std::count_if(muster.begin(), muster.end(), [](char c) { return c != '*'; });
        if (fixed != letters) std::abort();
        return 0;
    }

    Cells cells;
    cells.fill(codeZero);
    cells[0] = codeOne; // an old sequence that an empty input must leave alone
    const Cells before = cells;
    static constexpr CharCoding codings[] = {digitCoding, textCoding, allCoding};
    const int period =
        mode == 1 ? storeBits(text, cells) : storeChars(text, codings[mode - 2], cells);
    if (period < 0 || period > cellCount) std::abort();
    extendPeriodically(cells, period);
    if (period == 0 && cells != before) std::abort();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != codeOne && cells[i] != codeZero) std::abort();
        if (period > 0 && i >= static_cast<std::size_t>(period) &&
            cells[i] != cells[i - static_cast<std::size_t>(period)])
            std::abort();
    }
    return 0;
}
