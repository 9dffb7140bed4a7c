#pragma once

// Sequences and texts that kernel and window tests build their cases from. No Qt and no
// window: kernel tests include this as well.

#include "core/cells.h"
#include "sources/arecibo.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace fixture {

// Every cell holding `code`.
inline Cells filled(std::uint8_t code) {
    Cells c{};
    c.fill(code);
    return c;
}

// The Arecibo message repeated over all 4001 cells, as the program starts with it.
inline Cells message() {
    Cells c{};
    decodeArecibo(areciboHex, c);
    return c;
}

// Cells 0 .. count - 1, each a one with chance `share` (one 64-bit draw of `gen` a cell, so a
// run of random sequences goes on from one generator); the rest of the sequence holds zeros,
// where a view that does not reach it cannot see it.
inline Cells randomCells(std::mt19937_64& gen, double share, int count = cellCount) {
    // A share of 1 would be 2^64, one more than a draw can hold: every cell is then a one.
    const bool all = share >= 1;
    const auto below = all ? 0 : static_cast<std::uint64_t>(share * 18446744073709551616.0);
    Cells c{};
    c.fill(codeZero);
    for (int i = 0; i < count; ++i)
        c[static_cast<std::size_t>(i)] = all || gen() < below ? codeOne : codeZero;
    return c;
}

// Independent cells, each codeOne with the share `onesShare`, reproducible from `seed`.
inline Cells randomCells(unsigned seed, double onesShare = 0.5) {
    std::mt19937 gen(seed);
    std::bernoulli_distribution one(onesShare);
    Cells c{};
    for (auto& cell : c) cell = one(gen) ? codeOne : codeZero;
    return c;
}

// codeOne in cells 0, n, 2n ..., codeZero in all others.
inline Cells everyNth(int n) {
    Cells c{};
    for (int i = 0; i < cellCount; ++i)
        c[static_cast<std::size_t>(i)] = i % n == 0 ? codeOne : codeZero;
    return c;
}

// A sequence holding `bits` ("1"/"0") from cell `at` on. The cells around the stretch hold
// the other symbol, so a count that reads past either end closes a run it must not close.
inline Cells stretch(std::string_view bits, int at = 0) {
    Cells c{};
    auto code = [](bool one) { return one ? codeOne : codeZero; };
    const bool firstOne = bits.front() == '1';
    const bool lastOne = bits.back() == '1';
    const auto from = static_cast<std::size_t>(at);
    for (std::size_t i = 0; i < from; ++i) c[i] = code(!firstOne);
    for (std::size_t k = 0; k < bits.size(); ++k) c[from + k] = code(bits[k] == '1');
    for (std::size_t i = from + bits.size(); i < c.size(); ++i) c[i] = code(!lastOne);
    return c;
}

// Cells from..from + count - 1 read as "1" (codeOne) and "0" (codeZero); any other code
// shows as "?", so a stray code cannot pass for a symbol.
inline std::string notation(const Cells& cells, int from = 0, int count = cellCount) {
    std::string s;
    for (int i = from; i < from + count; ++i) {
        const auto c = cells[static_cast<std::size_t>(i)];
        s += c == codeOne ? '1' : c == codeZero ? '0' : '?';
    }
    return s;
}

// The cells a line of exactly 4001 "1" and "0" stands for; nothing for any other line.
inline std::optional<Cells> cellsOf(std::string_view line) {
    if (line.size() != static_cast<std::size_t>(cellCount)) return std::nullopt;
    Cells c{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '1' && line[i] != '0') return std::nullopt;
        c[i] = line[i] == '1' ? codeOne : codeZero;
    }
    return c;
}

// `text` written `times` times in a row.
inline std::string repeat(std::string_view text, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += text;
    return s;
}

// Report lines with CR LF between them and none after the last, spelled out here so that a
// report test does not lean on the program's own line break.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string s;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first) s += "\r\n";
        s += line;
        first = false;
    }
    return s;
}

} // namespace fixture
