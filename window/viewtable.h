#pragma once

#include "core/tag.h"

#include <span>
#include <string_view>

class Form1;

// The views of the window, one row each: what `kennen` refreshes, what the report mode runs
// and which of the two parameters the view's panel shows.
struct ViewRow {
    std::string_view tag;     // what Anzeige holds while the view is shown
    const char* action;       // the objectName of its menu item
    void (Form1::*command)(); // the menu command: sets Anzeige, shows the panel, computes
    void (Form1::*refresh)(); // what kennen runs for it; nullptr: only its command redraws it
    bool takesStart;          // the panel shows "Start ="
    bool takesEnd;            // the panel shows "Breite =", "Ende =" or "Weite ="
    bool reportsRaster;       // its result is the raster box, not the report box
};

std::span<const ViewRow> viewTable();

// The row of the view whose tag that is, compared exactly; nullptr for none.
const ViewRow* viewRow(const Tag& tag);
