/*
 * Lays a source's symbols out as a grid of square cells through PictureLayout, and answers every
 * question about that grid with the same arithmetic. lines(), lineOfRow() and cellsIn() decide
 * which symbol a row and column show, and cellAt(), rowsSpan(), pictureRows() and frameEdges()
 * build on them. rowsSpan() names the one contiguous piece of symbols a band of rows needs.
 * pictureRows() expects that piece, or a shorter one, so a caller reads with the first before
 * painting with the second.
 */
#include "picture.h"

#include "core/cells.h"
#include "core/linebreak.h"
#include "core/numtext.h"
#include "core/say.h"

#include <algorithm>

// Example: 10 symbols at width 4 give 2 full lines plus 1 for the remainder, so 3 lines, the last
// holding 2 cells.
long long PictureLayout::lines() const {
    if (symbols <= 0 || width <= 0) return 0;
    // Rounded up without adding first: a file's symbols may count up to the largest number.
    return symbols / width + (symbols % width != 0 ? 1 : 0);
}

long long PictureLayout::lineOfRow(long long row) const {
    return upsideDown ? lines() - 1 - row : row;
}

int PictureLayout::cellsIn(long long line) const {
    if (line < 0 || line >= lines()) return 0;
    const long long rest = symbols - line * width;
    return static_cast<int>(std::min<long long>(width, rest));
}

// A line of cells covers width × zoom × zoom pixels. For example, width 1000 at zoom 2 is 4000
// pixels a line, so 16000 lines fit 64 million pixels; a width or zoom below 1 counts as 1.
long long mostLines(int width, int zoom) {
    const long long line =
        static_cast<long long>(std::max(width, 1)) * std::max(zoom, 1) * std::max(zoom, 1);
    return std::max(1LL, mostPixels / line);
}

int fitZoom(long long columns, long long lines, int boxWidth, int boxHeight) {
    // Zooms are tried from the largest down, and minZoom is returned without a check, so the
    // result may still overflow the box.
    for (int z = maxZoom; z > minZoom; --z)
        if (columns * z <= boxWidth && lines * z <= boxHeight) return z;
    return minZoom;
}

std::optional<PictureCell> cellAt(const PictureLayout& layout, long long x, long long y) {
    if (x < 0 || y < 0 || layout.zoom <= 0) return std::nullopt;
    const long long column = x / layout.zoom;
    // Pixel rows pass through lineOfRow, so an upside-down picture hit-tests the same way it
    // paints.
    const long long line = layout.lineOfRow(y / layout.zoom);
    if (column >= layout.cellsIn(line)) return std::nullopt;
    return PictureCell{line, static_cast<int>(column), layout.first + line * layout.width + column};
}

SymbolSpan rowsSpan(const PictureLayout& layout, long long top, long long rows) {
    const long long lines = layout.lines();
    const long long a = std::max<long long>(top, 0);
    const long long b = std::min(top + rows, lines);
    if (b <= a) return {};
    // Upside down, the first row shows the highest line, so both ends are mapped and ordered
    // before the symbols between them are taken.
    const long long lo = std::min(layout.lineOfRow(a), layout.lineOfRow(b - 1));
    const long long hi = std::max(layout.lineOfRow(a), layout.lineOfRow(b - 1));
    const long long from = lo * layout.width;
    // Up to the end of line hi, or of the symbols where it is the last, short or not.
    const long long to = hi + 1 >= lines ? layout.symbols : (hi + 1) * layout.width;
    return {layout.first + from, static_cast<std::size_t>(to - from)};
}

void pictureRows(const PictureLayout& layout, std::span<const std::uint8_t> symbols, long long top,
                 int rows, int left, int columns, std::uint8_t* bits, std::ptrdiff_t stride) {
    const SymbolSpan span = rowsSpan(layout, top, rows);
    const long long spanStart = span.first - layout.first; // in the picture's own count
    for (int r = 0; r < rows; ++r) {
        std::uint8_t* out = bits + r * stride;
        const long long line = layout.lineOfRow(top + r);
        // This is the line's offset inside the buffer, which may lie past its end when the source
        // ended early.
        const long long lineStart = line * layout.width - spanStart;
        // Cells of this line that exist and were read.
        long long have = layout.cellsIn(line);
        // Only the cells the buffer actually holds are copied, never more than the line has; a
        // short read leaves the rest of the line as none.
        if (have > 0)
            have =
                std::clamp<long long>(static_cast<long long>(symbols.size()) - lineStart, 0, have);
        const int n = static_cast<int>(std::clamp<long long>(have - left, 0, columns));
        // When nothing is copied the pointer is not moved, so no offset outside the buffer is
        // formed.
        const std::uint8_t* in = symbols.data() + (n > 0 ? lineStart + left : 0);
        for (int c = 0; c < n; ++c)
            out[c] = in[c] == codeOne ? pictureIndex::one : pictureIndex::zero;
        std::fill(out + n, out + columns, pictureIndex::none);
    }
}

namespace {

struct Segment {
    long long from = 0, to = 0; // columns; empty when to <= from
};

// Gives the columns of the row that the symbols [from, to) cover; a row outside the picture, or a
// line the range misses, gives an empty segment (to <= from).
Segment segmentOfRow(const PictureLayout& layout, long long from, long long to, long long row) {
    const long long line = layout.lineOfRow(row);
    const int cells = layout.cellsIn(line);
    if (cells == 0) return {};
    const long long start = layout.first + line * layout.width;
    return {std::max(from, start) - start, std::min(to, start + cells) - start};
}

// The parts of `s` that `other` does not cover, as horizontal pieces at height y.
void uncovered(Segment s, Segment other, long long y, std::vector<CellEdge>& out) {
    if (s.to <= s.from) return;
    if (other.to <= other.from || other.to <= s.from || other.from >= s.to) {
        out.push_back({s.from, y, s.to, y});
        return;
    }
    if (other.from > s.from) out.push_back({s.from, y, other.from, y});
    if (other.to < s.to) out.push_back({other.to, y, s.to, y});
}

} // namespace

std::vector<CellEdge> frameEdges(const PictureLayout& layout, long long from, long long to,
                                 long long top, long long rows) {
    std::vector<CellEdge> edges;
    // Each covered row gets its left and right sides. Its top is drawn only where the row above
    // does not continue the range, and its bottom only where the row below does not. Rows top − 1
    // and top + rows are consulted too, so a range going on beyond the band gets no closing line.
    // Example: at width 8, with the range starting at column 3 of row 0, row 1's top edge runs
    // from column 0 to 3.
    for (long long r = top; r < top + rows; ++r) {
        const Segment s = segmentOfRow(layout, from, to, r);
        if (s.to <= s.from) continue;
        const long long y = r - top;
        edges.push_back({s.from, y, s.from, y + 1});
        edges.push_back({s.to, y, s.to, y + 1});
        uncovered(s, segmentOfRow(layout, from, to, r - 1), y, edges);
        uncovered(s, segmentOfRow(layout, from, to, r + 1), y + 1, edges);
    }
    return edges;
}

std::string pictureReport(const PictureLayout& layout) {
    auto n = [](long long v) { return numText(static_cast<double>(v)); };
    // An empty picture gets only this one sentence.
    if (layout.lines() == 0) return say::tx("Bild", "Das Bild ist leer.");
    std::string text = say::fill(say::tx("Bild", "Das Bild zeigt die Symbole%1 bis%2."),
                                 {n(layout.first), n(layout.first + layout.symbols - 1)});
    text += lineBreak;
    const long long lines = layout.lines();
    text += say::fill(lines == 1 ? say::tx("Bild", "Es hat%1 Zeile zu%2 Zellen")
                                 : say::tx("Bild", "Es hat%1 Zeilen zu%2 Zellen"),
                      {n(lines), n(layout.width)});
    // The last line's cell count is added only when that line is short.
    if (const int last = layout.cellsIn(lines - 1); last < layout.width)
        text += say::fill(say::tx("Bild", ", die letzte hat%1"), {n(last)});
    text += ".";
    if (layout.upsideDown) {
        text += lineBreak;
        text += say::tx("Bild", "Kopfüber: die letzte Zeile steht oben.");
    }
    return text;
}
