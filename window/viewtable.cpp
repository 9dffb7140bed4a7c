#include "window/viewtable.h"

#include "window/form1.h"

namespace {

// In the order of the menus.
const ViewRow rows[] = {
    {viewTag::raster, "Struktur", &Form1::Struktur, &Form1::anzeige, true, true, true},
    {viewTag::runs, "Lauflänge", &Form1::Lauflänge, &Form1::Lauflänge, true, true, false},
    {viewTag::temperature, "Texttemperatur", &Form1::Texttemperatur, &Form1::Texttemperatur, true,
     true, false},
    {viewTag::changes, "Wechselabstand", &Form1::Wechselabstand, &Form1::Wechselabstand, true, true,
     false},
    {viewTag::autocorrelation, "Autokorrelation", &Form1::Autokorrelation, &Form1::Autokorrelation,
     true, true, false},
    // Its report is a short description of the picture: which cells, how many lines.
    {viewTag::picture, "Bild", &Form1::Bild, &Form1::bildRefresh, true, true, false},
    // The pattern view is redrawn only by a new search, never by a refresh.
    {viewTag::pattern, "Muster", &Form1::Muster, nullptr, false, false, false},
    {viewTag::widths, "Breite_suchen", &Form1::Breite_suchen, &Form1::Breite_suchen, true, false,
     false},
};

} // namespace

std::span<const ViewRow> viewTable() {
    return rows;
}

const ViewRow* viewRow(const Tag& tag) {
    for (const ViewRow& row : rows)
        if (tag == row.tag) return &row;
    return nullptr;
}
