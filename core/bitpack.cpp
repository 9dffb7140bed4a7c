#include "core/bitpack.h"

#include <algorithm>
#include <cstddef>

namespace bitpack {

int wordsFor(int bits) {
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

void shiftDown(const std::vector<Word>& in, int r, std::vector<Word>& out) {
    const std::size_t n = out.size();
    if (r == 0) {
        std::copy_n(in.begin(), n, out.begin());
        return;
    }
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
