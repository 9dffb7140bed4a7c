/*
 * Writes the cells from `start` on as text, breaking the line after every `breite` characters.
 */
#include "raster.h"

#include "core/linebreak.h"

std::string rasterText(const Cells& cells, int start, int breite) {
    std::string text;
    if (start < 0) start = 0;
    const int symbols = start <= lastCell ? cellCount - start : 0;
    // A `breite` of 0 or below puts a break after every character.
    text.reserve(static_cast<std::size_t>(symbols + 2 * (symbols / (breite > 0 ? breite : 1) + 1)));
    int column = 1;
    for (int i = start; i <= lastCell; ++i) {
        text += static_cast<char>(cells[static_cast<std::size_t>(i)]);
        ++column;
        if (column > breite) {
            text += lineBreak;
            column = 1;
        }
    }
    return text;
}
