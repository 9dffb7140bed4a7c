/*
 * Hands setZeigstr the text rasterText makes of cells, start and breite.
 */
#include "core/form1.h"

#include "views/raster.h"

void Form1::anzeige() {
    setZeigstr(rasterText(cells, start, breite));
}
