#pragma once

// X bitmaps (XBM) for the tests of the width view. An XBM file is C source text: a width, a
// height and the bytes of the rows, each row padded to whole bytes, the leftmost pixel in
// the least significant bit. Taken as a stream of raw bytes, a picture w pixels wide lines
// up at the padded width 8 * ceil(w / 8).

#include "core/cells.h"

#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

struct XbmPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    int paddedWidth() const { return (width + 7) / 8 * 8; }
    int bits() const { return static_cast<int>(bytes.size()) * 8; }
};

// An empty picture (width 0) when the file cannot be read or is not an XBM.
inline XbmPicture readXbm(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string t = text.str();
    XbmPicture p;
    std::smatch m;
    if (!std::regex_search(t, m, std::regex(R"(_width\s+(\d+))"))) return {};
    p.width = std::stoi(m[1]);
    if (!std::regex_search(t, m, std::regex(R"(_height\s+(\d+))"))) return {};
    p.height = std::stoi(m[1]);
    const auto brace = t.find('{');
    if (brace == std::string::npos) return {};
    const std::regex hex("0[xX]([0-9a-fA-F]{1,2})");
    for (auto it =
             std::sregex_iterator(t.begin() + static_cast<std::ptrdiff_t>(brace), t.end(), hex);
         it != std::sregex_iterator(); ++it)
        p.bytes.push_back(static_cast<std::uint8_t>(std::stoi((*it)[1], nullptr, 16)));
    if (static_cast<int>(p.bytes.size()) != (p.width + 7) / 8 * p.height) return {};
    return p;
}

// How the bits of a byte follow each other in the sequence: as the picture draws them
// (least significant first), or as a reader of raw bytes writes them down (most significant
// first).
enum class XbmOrder { picture, mostSignificantFirst };

// The picture's bits as cells, a set bit as codeOne, repeated (or cut) to 4001 cells.
inline Cells pictureCells(const XbmPicture& p, XbmOrder order) {
    std::vector<bool> bits;
    for (std::uint8_t byte : p.bytes)
        for (int i = 0; i < 8; ++i)
            bits.push_back(((byte >> (order == XbmOrder::picture ? i : 7 - i)) & 1) != 0);
    Cells cells{};
    for (std::size_t k = 0; k < cells.size(); ++k)
        cells[k] = bits[k % bits.size()] ? codeOne : codeZero;
    return cells;
}

// The picture's bits as cells, once, as a file of its bytes holds them.
inline std::vector<std::uint8_t> pictureBits(const XbmPicture& p, XbmOrder order) {
    std::vector<std::uint8_t> cells;
    for (std::uint8_t byte : p.bytes)
        for (int i = 0; i < 8; ++i)
            cells.push_back(
                ((byte >> (order == XbmOrder::picture ? i : 7 - i)) & 1) != 0 ? codeOne : codeZero);
    return cells;
}
