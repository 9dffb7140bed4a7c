#pragma once

#include "core/tag.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class Document;
struct ViewResult;

// One registration a view: what it is called and where its menu item stands, what its panel
// carries, how the document computes it (and with it the comparison with chance of a chart
// view), its help paragraph and its tag on the command line. The window adds its presenter
// (window/viewtable.cpp); the help page, --help and the lists of the manual page, the bash
// completion and the package description are made from these rows.
struct ViewRegistration {
    enum class Menu { analyse, suche };

    std::string_view tag;          // what Anzeige holds while the view is shown; --report=TAG
    Menu menu = Menu::analyse;     // the menu that holds its item
    const char* caption = nullptr; // the item's text, with its access key
    const char* action = nullptr;  // the item's objectName, the command's name
    const char* before = nullptr;  // the item it stands before (objectName); or the end
    // The menu command on the document: sets Anzeige, sets the panel's ranges, computes.
    void (Document::*command)() = nullptr;
    // What kennen runs; none: only its command computes it.
    void (Document::*refresh)() = nullptr;
    bool takesStart = false;    // the panel shows "Start ="
    bool takesEnd = false;      // it shows "Breite =", "Ende =" or "Weite ="
    bool reportsRaster = false; // its result is the raster, not a report
    bool chart = false;         // it draws a chart, and a comparison with chance
    // One line of --help and of the manual page's list of views (German, no full stop).
    const char* summary = nullptr;
    // What the package description calls it in its list of views (English, as the rest of it).
    const char* english = nullptr;
    const char* helpHeading = nullptr; // its paragraph on the help page
    const char* helpText = nullptr;
    // A plain chart view (the run panel's "Start =" and "Ende =", nothing of its own to keep)
    // needs no command: its result from the document's state, with the comparison when it is
    // on, and the readout under the pointer in its chart's user units (grown: the larger
    // window's wording). Its command and refresh are then the document's, and the window
    // presents it without a presenter row of its own.
    ViewResult (*result)(Document& doc) = nullptr;
    std::string (*readout)(const Document& doc, float X, float Y, bool grown) = nullptr;
};

// At most this many views: each plain chart view gets its command by its place in the table.
inline constexpr std::size_t mostViews = 32;

std::span<const ViewRegistration> viewRegistrations();

// The registration of the view whose tag that is, compared exactly; nullptr for none.
const ViewRegistration* viewRegistration(const Tag& tag);
