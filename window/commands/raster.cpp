#include "window/form1.h"

#include "views/raster.h"

void Form1::Struktur() {
    Anzeige = viewTag::raster;
    structurePanel();
}

void Form1::anzeige() {
    setZeigstr(rasterText(cells, start, breite));
}
