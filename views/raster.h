#pragma once

#include "core/cells.h"

#include <string>

// The widest line "Breite =" gives the raster.
inline constexpr int rasterWidest = 150;

// The raster text: one character (the cell's code) for every cell from `start` to 4000,
// with CR LF after every full line of `breite` characters.
std::string rasterText(const Cells& cells, int start, int breite);
