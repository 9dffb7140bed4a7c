#pragma once

#include "core/cells.h"
#include "core/tag.h"
#include "sources/filesource.h"
#include "views/autocorrelation.h"
#include "views/overview.h"
#include "views/pattern.h"
#include "views/picture.h"
#include "views/runs.h"
#include "views/stats.h"
#include "views/temperature.h"
#include "views/temperaturechance.h"
#include "views/widths.h"
#include "views/words.h"
#include "views/wordschance.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One step of a chart's drawing, in the chart's user units. Without a colour a line or a box
// takes the canvas's drawing colour.
struct ChartOp {
    enum class Kind : std::uint8_t { scale, clear, line, fill, plot, lineTo };
    Kind kind = Kind::clear;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // scale: x1 and y1 are the width and the height
    std::optional<std::uint32_t> colour;
};

// What a view showed when it was last computed.
struct ViewResult {
    Tag view;
    // The report as the report box holds it (UTF-8, CR LF); for the raster the raster's cell
    // codes as its box holds them.
    std::string text;
    std::vector<ChartOp> chart; // the chart, what chance would give drawn last
    std::vector<ChanceLine> chance;
    std::optional<double> p; // the comparison's p; nothing when it has none or was off
    // The picture view's layout without its zoom, which the box fits to its room.
    std::optional<PictureLayout> picture;
    // A view that reports in records of its own (the overview's regions): one JSON object
    // each, which --json prints a line each with the file's name filled in.
    std::vector<std::string> records;
};

// A scroll bar of the panels as far as the document is concerned: its range and its value.
// Narrowing the range moves the value into it, and that counts as a change of the value.
struct ScrollRange {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
};

// What a presenter of the document is told, in the order it happens: a new source, a panel's
// scroll bar with a new range or value (before the refresh that a moved value starts), and a
// view's new result as it is kept. A refresh started from inside a panel is told from inside
// it, so a window that paints on each result paints in the order the commands compute.
class DocumentObserver {
  public:
    enum class Bar : std::uint8_t { start, second }; // "Start =" and the second scroll bar

    virtual ~DocumentObserver() = default;
    virtual void sourceChanged() {}
    virtual void rangeChanged(Bar bar, const ScrollRange& range) {
        (void)bar;
        (void)range;
    }
    virtual void resultKept(const ViewResult& result) { (void)result; }
};

struct ViewRegistration;

// What the program knows, without a window: the source, the cells, the parameters the panels
// carry, the current view and each view's last result. The views' commands are operations on
// it in the window's order of steps, including the refreshes that a narrowed range of "Start ="
// or of the second scroll bar starts from inside a panel. The names are the program's own.
class Document {
  public:
    // As the program starts: the Arecibo message, "Start =" 0, "Breite =" 23, the raster.
    Document();
    // Nothing loaded yet, every field at zero: for a window that builds its controls first
    // and then loads the start itself.
    struct Unloaded {};
    explicit Document(Unloaded) {}

    // ---- the source ----
    Cells cells{};
    Tag Auswahl;
    // The imported file while it is the source, and how its bytes are read again (the width
    // view scans the file itself, the picture shows it).
    std::optional<FileSource> importSource;
    FileReader importReader;
    std::string muster;
    bool zufallsvergleich = false;

    // ---- the parameters and the view ----
    Tag Anzeige;
    std::int16_t start = 0;
    std::int16_t breite = 0;
    ScrollRange HScroll1{0, 50, 0};             // "Start ="
    ScrollRange HScroll2{2, 150, 23};           // "Breite =", "Ende =" or "Weite ="
    bool upsideDown = false;                    // the picture's "Kopfüber"
    std::int16_t wortlänge = defaultWordLength; // "Wortlänge ="
    bool überlappend = false;                   // "Überlappend"

    // ---- what the views leave behind, for the next count and for the readouts ----
    RunStats runStats;
    float halfWidth = 0;
    WidthScan widthScan;
    WordCount wordCount;

    // Told of every change below; none: nobody watches (the report mode).
    DocumentObserver* observer = nullptr;

    // ---- operations ----
    // The cells of a newly opened source; the view shown is computed anew.
    void load(const Cells& newCells, const Tag& auswahl, std::optional<FileSource> source = {},
              FileReader reader = {});
    // The refresh of the view shown (the pattern view and unknown tags have none).
    void kennen();
    // The view's menu command; false for a tag no view has.
    bool choose(const Tag& tag);
    // "Start =" and the second scroll bar moved to `value`, clamped to their ranges; a change
    // refreshes the view shown.
    void setStart(int value);
    void setEnd(int value);
    // "Wortlänge =" (held to its range) and "Überlappend"; a change refreshes the view shown.
    void setWordLength(int value);
    void setOverlapping(bool on);
    // A typed search pattern (its characters as codes of the program's 8-bit character set)
    // and the search; false, with the pattern unchanged, when it would be too long.
    bool typePattern(std::string_view typed);
    static std::string patternTooLong(); // what the program says then (UTF-8)

    // A view's new result, in place of its last; the observer is told.
    const ViewResult& keep(ViewResult r);
    // The block the cells repeat, which a comparison covers once; 0 with the comparison off.
    int comparedBlock() const;

    // What the comparisons simulated so far, kept for the next stretch of the same shape.
    TemperatureChanceCache& temperatureChances() { return temperatureChances_; }
    WordChanceCache& wordChances() { return wordChances_; }

    // The last result of each view computed so far; nullptr for one never computed.
    const ViewResult* result(const Tag& view) const;
    // The result of the view shown.
    const ViewResult* current() const { return result(Anzeige); }

    // ---- the views' commands and refreshes ----
    void Struktur();
    void anzeige();
    void Lauflänge();
    void Texttemperatur();
    void Wechselabstand();
    void Autokorrelation();
    void Worthäufigkeit();
    void Übersicht();
    void Muster();
    void muszeig();
    void Breite_suchen();
    void Bild();
    void bildRefresh();
    // A plain chart view of the registrations: the run panel, then its result.
    void plainChart(const ViewRegistration& view);
    template <std::size_t i> void registeredChart(); // the view at place i of the table

    // The panels' ranges, in the order the panels set them.
    void structurePanel();
    void runPanel();
    void correlationPanel();
    void widthPanel();
    void bildPanel();

    // What the width view scans: the cells from "Start =" on, or for an imported file longer
    // than the cells the file itself from the same place on.
    struct WidthData {
        std::vector<std::uint8_t> codes;
        long long start = 0;
        WidthOrigin origin = WidthOrigin::cells;
    };
    WidthData widthData() const;
    bool pictureWalks() const;
    PictureLayout pictureLayout() const;

  private:
    std::vector<ViewResult> results_;
    TemperatureChanceCache temperatureChances_;
    WordChanceCache wordChances_;

    void laufen();
    void setRange(ScrollRange& bar, int minimum, int maximum, void (Document::*changed)());
    void HScroll1_Change();
    void HScroll2_Change();
};
