#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Cells packed 64 to a word, one bit each, so that the correlation views compare 64 cells at
// a time with one logical operation and one population count. Shared by the autocorrelation
// and the pattern search.
namespace bitpack {

using Word = std::uint64_t;
inline constexpr int wordBits = 64;

// Words needed for `bits` bits.
int wordsFor(int bits);

// Bit j of `out` is set where bytes[j] equals `code` (packEquals) or differs from it
// (packDiffers); the rest of `out` is cleared. With only two codes in play, "same bit" is
// then the same as "same code".
void packEquals(const std::uint8_t* bytes, int n, std::uint8_t code, std::vector<Word>& out);
void packDiffers(const std::uint8_t* bytes, int n, std::uint8_t code, std::vector<Word>& out);

// out[q] holds the bits r .. r + 63 of `in` from word q on (r from 0 to 63); `in` has one
// word more than `out`.
void shiftDown(const std::vector<Word>& in, int r, std::vector<Word>& out);

// The set bits of one word. It becomes the processor's own instruction only inside a loop
// that withPopcount runs on a processor that has one.
[[gnu::always_inline]] inline int popcount(Word x) {
    return __builtin_popcountll(x);
}

// Whether the processor counts the bits of a word with one instruction.
bool hasHardwarePopcount();

namespace detail {

template <auto loop, class... Args> void portable(Args&&... args) {
    loop(std::forward<Args>(args)...);
}

#if defined(__x86_64__) || defined(__i386__)
template <auto loop, class... Args>
__attribute__((target("popcnt"))) void hardware(Args&&... args) {
    loop(std::forward<Args>(args)...);
}
#endif

} // namespace detail

// Runs loop(args...) compiled twice, with the processor's population count where it has one
// and with the portable one elsewhere. `loop` must be declared [[gnu::always_inline]], so
// that its popcounts are compiled inside each of the two copies.
template <auto loop, class... Args> void withPopcount(Args&&... args) {
#if defined(__x86_64__) || defined(__i386__)
    if (hasHardwarePopcount()) {
        detail::hardware<loop>(std::forward<Args>(args)...);
        return;
    }
#endif
    detail::portable<loop>(std::forward<Args>(args)...);
}

} // namespace bitpack
