#include "window/form1.h"

#include "views/raster.h"

void Form1::Struktur() {
    Anzeige = viewTag::raster;
    structurePanel();
    // The raster was last built while it was shown; the cells, "Start =" or "Breite =" may
    // have changed in another view since. An unchanged text is left alone, so the box keeps
    // the place it was scrolled to.
    if (zeigstrText() != rasterText(cells, start, breite)) anzeige();
}

void Form1::anzeige() {
    setZeigstr(rasterText(cells, start, breite));
}
