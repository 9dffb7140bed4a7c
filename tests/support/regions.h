#pragma once

// A file of five regions, as someone might find it on a disk: random bytes, a 1-bit picture
// 320 wide, zeros, text, and a second picture 512 wide. The regions' lengths are no multiples
// of a stretch, so that stretches straddle every border.

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace fixture {

// A 1-bit picture `width` cells wide and `lines` high, packed eight cells to a byte, the
// first cell the highest bit: columns of ink where a random mask says so, a disc that
// crosses them, and a few cells flipped, as a scan would have them.
inline std::string picture(int width, int lines, unsigned seed) {
    std::mt19937 gen(seed);
    std::bernoulli_distribution column(0.35), flip(0.03);
    std::string mask(static_cast<std::size_t>(width), '\0');
    for (char& c : mask) c = column(gen) ? 1 : 0;
    std::string bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(lines) / 8, '\0');
    for (int y = 0; y < lines; ++y)
        for (int x = 0; x < width; ++x) {
            const long dx = x - width / 2, dy = y % 400 - 200;
            const bool disc = dx * dx + dy * dy < 150L * 150L;
            const bool ink = (mask[static_cast<std::size_t>(x)] != 0) != disc;
            if (ink != flip(gen)) {
                const std::size_t k = static_cast<std::size_t>(y) * width + x;
                bytes[k / 8] = static_cast<char>(bytes[k / 8] | (0x80 >> (k % 8)));
            }
        }
    return bytes;
}

inline std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
    return bytes;
}

// Plain German text in lines of varying length.
inline std::string text(std::size_t n, unsigned seed) {
    static constexpr std::array<std::string_view, 16> words = {
        "der",  "Bach",  "und", "ein",   "Stein", "liegt", "im",     "Wasser",
        "weit", "unter", "dem", "alten", "Steg",  "wo",    "Kinder", "spielen"};
    std::mt19937 gen(seed);
    std::string out;
    int line = 0;
    while (out.size() < n) {
        const std::string_view w = words[gen() % words.size()];
        out += w;
        line += static_cast<int>(w.size()) + 1;
        if (line > 50 + static_cast<int>(gen() % 30)) {
            out += ".\n";
            line = 0;
        } else {
            out += ' ';
        }
    }
    out.resize(n);
    return out;
}

struct Regions {
    std::string bytes;
    std::array<long long, 5> starts{}; // where each region begins
};

inline Regions fiveRegions() {
    Regions r;
    const std::string parts[5] = {randomBytes(70001, 7), picture(320, 1601, 8),
                                  std::string(50003, '\0'), text(60007, 9), picture(512, 1000, 10)};
    for (std::size_t k = 0; k < 5; ++k) {
        r.starts[k] = static_cast<long long>(r.bytes.size());
        r.bytes += parts[k];
    }
    return r;
}

} // namespace fixture
