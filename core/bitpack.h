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

// Bit j of `out` is set where bytes[j] is `one`, cleared where it is `zero`; the rest of `out`
// is cleared. False, with `out` unfinished, as soon as a byte holds neither code: one bit
// is then not enough. Eight bytes at a time.
bool packTwoCodes(const std::uint8_t* bytes, int n, std::uint8_t one, std::uint8_t zero,
                  std::vector<Word>& out);

// out[q] holds the bits r .. r + 63 of `in` from word q on (r from 0 to 63); `in` has one
// word more than `out`.
void shiftDown(const std::vector<Word>& in, int r, std::vector<Word>& out);

// The set bits of one word. It becomes the processor's own instruction only inside a loop
// that withPopcount runs on a processor that has one.
[[gnu::always_inline]] inline int popcount(Word x) {
    return __builtin_popcountll(x);
}

// How many of the bits j = 0 .. count - 1 of `bits` differ from bit j + lag. The words must
// hold bit count + lag - 1 and one word more. For loops run by withPopcount.
[[gnu::always_inline]] inline int differing(const Word* bits, int lag, int count) {
    const Word* e = bits + lag / wordBits;
    const int r = lag % wordBits;
    const int full = count / wordBits;
    const int tail = count % wordBits;
    const Word tailMask = (Word{1} << tail) - 1;
    // Two sums, so that the population counts need not wait for each other.
    int a = 0, b = 0;
    int q = 0;
    if (r == 0) {
        for (; q + 1 < full; q += 2) {
            a += popcount(bits[q] ^ e[q]);
            b += popcount(bits[q + 1] ^ e[q + 1]);
        }
        for (; q < full; ++q) a += popcount(bits[q] ^ e[q]);
        if (tail != 0) a += popcount((bits[q] ^ e[q]) & tailMask);
        return a + b;
    }
    const int l = wordBits - r;
    for (; q + 1 < full; q += 2) {
        a += popcount(bits[q] ^ ((e[q] >> r) | (e[q + 1] << l)));
        b += popcount(bits[q + 1] ^ ((e[q + 1] >> r) | (e[q + 2] << l)));
    }
    for (; q < full; ++q) a += popcount(bits[q] ^ ((e[q] >> r) | (e[q + 1] << l)));
    if (tail != 0) a += popcount((bits[q] ^ ((e[q] >> r) | (e[q + 1] << l))) & tailMask);
    return a + b;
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
