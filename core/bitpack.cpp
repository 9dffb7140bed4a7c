/*
 * Packs byte codes into words of bits and shifts them. `out` must already hold wordsFor(n) words,
 * because the packers clear it and OR bits into out[j / 64] without resizing it. packTwoCodes
 * tests eight bytes per step within one word.
 */
#include "core/bitpack.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace bitpack {

int wordsFor(int bits) {
    // Rounded up: 4001 bits need 63 words.
    return (bits + wordBits - 1) / wordBits;
}

namespace {

template <class Test>
void pack(const std::uint8_t* bytes, int n, Test test, std::vector<Word>& out) {
    std::fill(out.begin(), out.end(), 0);
    for (int j = 0; j < n; ++j)
        out[static_cast<std::size_t>(j / wordBits)] |= Word{test(bytes[j])} << (j % wordBits);
}

} // namespace

void packEquals(const std::uint8_t* bytes, int n, std::uint8_t code, std::vector<Word>& out) {
    pack(
        bytes, n, [code](std::uint8_t b) { return b == code; }, out);
}

void packDiffers(const std::uint8_t* bytes, int n, std::uint8_t code, std::vector<Word>& out) {
    pack(
        bytes, n, [code](std::uint8_t b) { return b != code; }, out);
}

bool packTwoCodes(const std::uint8_t* bytes, int n, std::uint8_t one, std::uint8_t zero,
                  std::vector<Word>& out) {
    constexpr Word low = 0x0101010101010101;
    constexpr Word high = low << 7;
    // The top bit of each byte that is 0: exact, without a carry from one byte to the next.
    auto zeroBytes = [](Word v) { return ~(((v & ~high) + ~high) | v | ~high); };
    std::fill(out.begin(), out.end(), 0);
    int j = 0;
    for (; j + 8 <= n; j += 8) {
        Word x;
        std::memcpy(&x, bytes + j, sizeof x);
        // low * one repeats the code in every byte, so bytes equal to it become 0.
        const Word ones = zeroBytes(x ^ (low * one));
        if ((ones | zeroBytes(x ^ (low * zero))) != high) return false;
        // The eight top bits gathered into one byte, the first byte lowest.
        const Word gathered = ((ones >> 7) * 0x0102040810204080) >> 56;
        // j is a multiple of 8, so the eight bits never cross a word.
        out[static_cast<std::size_t>(j / wordBits)] |= gathered << (j % wordBits);
    }
    for (; j < n; ++j) {
        if (bytes[j] != one && bytes[j] != zero) return false;
        out[static_cast<std::size_t>(j / wordBits)] |= Word{bytes[j] == one} << (j % wordBits);
    }
    return true;
}

void shiftDown(const std::vector<Word>& in, int r, std::vector<Word>& out) {
    const std::size_t n = out.size();
    if (r == 0) {
        std::copy_n(in.begin(), n, out.begin());
        return;
    }
    // A shift of 0 is handled apart because in[q + 1] << 64 is undefined in C++. in needs n + 1
    // words.
    for (std::size_t q = 0; q < n; ++q) out[q] = (in[q] >> r) | (in[q + 1] << (wordBits - r));
}

bool hasHardwarePopcount() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

} // namespace bitpack
