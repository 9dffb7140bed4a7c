#pragma once

#include "core/tag.h"
#include "document/viewregistry.h"
#include "window/form1.h"

#include <span>
#include <string>
#include <string_view>

// The views of the window, one row each: a view's registration (document/viewregistry.cpp)
// joined with what the window does for it (its presenter here). The table drives the dispatch
// of `kennen`, the view items of the menus, the pointer readout, the click into a chart, the
// help page and the command-line report mode, and the tests take their lists of views from it.
struct ViewRow {
    using Menu = ViewRegistration::Menu;

    std::string_view tag;                  // what Anzeige holds while the view is shown
    Menu menu = Menu::analyse;             // the menu that holds its item
    const char* caption = nullptr;         // the item's text, with its access key
    const char* action = nullptr;          // the item's objectName, the command's name
    const char* before = nullptr;          // the item it stands before (objectName); or the end
    QAction* Form1::Menu::*item = nullptr; // where Form1 keeps the item, if it does
    void (Form1::*command)() = nullptr;    // the menu command: sets Anzeige, panel, computes
    void (Form1::*refresh)() = nullptr;    // what kennen runs; none: only its command redraws
    bool takesStart = false;               // the panel shows "Start ="
    bool takesEnd = false;                 // it shows "Breite =", "Ende =" or "Weite ="
    bool reportsRaster = false;            // its result is the raster box, not the report
    bool chart = false;                    // it draws a chart, and a comparison with chance
    // The pointer readout over its chart, in the program's UTF-8; none: no readout.
    std::string (Form1::*readout)(float X, float Y) const = nullptr;
    // The raster width a click into its chart chooses, 0 for none; none: clicks do nothing.
    int (Form1::*clickWidth)(float X) const = nullptr;
    const char* helpHeading = nullptr; // its paragraph on the help page
    const char* helpText = nullptr;
};

std::span<const ViewRow> viewTable();

// The row of the view whose tag that is, compared exactly; nullptr for none.
const ViewRow* viewRow(const Tag& tag);
