#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The picture view lays the symbols out as square cells: `width` cells a line from the symbol
// `first` on, every cell `zoom` pixels a side. Painting, the readout under the pointer, the
// click, the frame and the export all go through this one layout, so they cannot disagree
// about which symbol a pixel shows.
struct PictureLayout {
    long long first = 0;     // the symbol in line 0, column 0
    long long symbols = 0;   // how many symbols the picture holds
    int width = 1;           // cells a line
    int zoom = 1;            // pixels a cell side
    bool upsideDown = false; // Kopfüber: the last line at the top, as BMP files keep their lines

    // The last line may be short.
    long long lines() const;
    long long pixelWidth() const { return static_cast<long long>(width) * zoom; }
    // The line shown in row `row` from the top, and the row that shows a line (the same
    // turn: Kopfüber only reverses the order of the lines).
    long long lineOfRow(long long row) const;
    // How many cells a line has: `width`, fewer in a short last line, 0 outside the picture.
    int cellsIn(long long line) const;
};

inline constexpr int minZoom = 1;
inline constexpr int maxZoom = 32;

// The most pixels a picture of a file goes out with (a PNG, the clipboard): a file of 10 GB
// would give pictures no program opens.
inline constexpr long long mostPixels = 64'000'000;
// The lines of `width` cells of `zoom` pixels that fit that bound; at least one.
long long mostLines(int width, int zoom);

// The largest zoom at which `columns` × `lines` cells fit a box of that many pixels; the
// smallest when not even that fits.
int fitZoom(long long columns, long long lines, int boxWidth, int boxHeight);

// Symbols [from, to) of the source, such as the cells the other views analyse.
struct SymbolRange {
    long long from = 0, to = 0;
};

struct PictureCell {
    long long line = 0;
    int column = 0;
    long long symbol = 0;
};

// The cell under the pixel (x, y) of the whole picture, (0, 0) its top-left corner; nothing
// outside the picture and behind its last cell.
std::optional<PictureCell> cellAt(const PictureLayout& layout, long long x, long long y);

// The symbols that the rows [top, top + rows) show: one piece, read at once.
struct SymbolSpan {
    long long first = 0;
    std::size_t count = 0;
    bool operator==(const SymbolSpan&) const = default;
};
SymbolSpan rowsSpan(const PictureLayout& layout, long long top, long long rows);

// What a cell of the one-pixel-a-cell image holds: the index of its colour.
namespace pictureIndex {
inline constexpr std::uint8_t zero = 0;
inline constexpr std::uint8_t one = 1;
inline constexpr std::uint8_t none = 2; // behind the last cell of a short line
} // namespace pictureIndex

// Writes the rows [top, top + rows) and columns [left, left + columns) of the picture, one
// byte a cell, row r at bits + r * stride. `symbols` are those of rowsSpan(layout, top, rows)
// (fewer when the source ended early: the missing cells are `none`); a cell is a one when its
// symbol is codeOne.
void pictureRows(const PictureLayout& layout, std::span<const std::uint8_t> symbols, long long top,
                 int rows, int left, int columns, std::uint8_t* bits, std::ptrdiff_t stride);

// One straight piece of a frame, in cells: x from the left edge of column 0, y from the top
// of the row `top` that frameEdges was given.
struct CellEdge {
    long long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const CellEdge&) const = default;
};

// The outline of the symbols [from, to) where the rows [top, top + rows) show them: around
// the whole range as one shape, also when it begins or ends inside a line.
std::vector<CellEdge> frameEdges(const PictureLayout& layout, long long from, long long to,
                                 long long top, long long rows);

// The report of the picture view: which symbols it shows and in how many lines.
std::string pictureReport(const PictureLayout& layout);
