#include "window/viewtable.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

template <std::size_t i> void Form1::registeredChart() {
    plainChart(viewRegistrations()[i]);
}

namespace {

// What the window does for a view: its menu item, command and refresh on Form1, its readout
// and its click. The rest of a row is the view's registration.
struct Presenter {
    std::string_view tag;
    QAction* Form1::Menu::*item = nullptr;
    void (Form1::*command)() = nullptr;
    void (Form1::*refresh)() = nullptr;
    std::string (Form1::*readout)(float X, float Y) const = nullptr;
    int (Form1::*clickWidth)(float X) const = nullptr;
};

const Presenter presenters[] = {
    {.tag = viewTag::raster,
     .item = &Form1::Menu::Struktur,
     .command = &Form1::Struktur,
     .refresh = &Form1::anzeige},
    {.tag = viewTag::runs,
     .item = &Form1::Menu::Lauflänge,
     .command = &Form1::Lauflänge,
     .refresh = &Form1::Lauflänge,
     .readout = &Form1::histogramReadout},
    {.tag = viewTag::temperature,
     .item = &Form1::Menu::Texttemperatur,
     .command = &Form1::Texttemperatur,
     .refresh = &Form1::Texttemperatur,
     .readout = &Form1::temperatureReadout},
    {.tag = viewTag::changes,
     .item = &Form1::Menu::Wechselabstand,
     .command = &Form1::Wechselabstand,
     .refresh = &Form1::Wechselabstand,
     .readout = &Form1::histogramReadout},
    {.tag = viewTag::autocorrelation,
     .item = &Form1::Menu::Autokorrelation,
     .command = &Form1::Autokorrelation,
     .refresh = &Form1::Autokorrelation,
     .readout = &Form1::autocorrelationReadout,
     .clickWidth = &Form1::lagWidth},
    {.tag = viewTag::words,
     .command = &Form1::Worthäufigkeit,
     .refresh = &Form1::Worthäufigkeit,
     .readout = &Form1::wordReadout},
    {.tag = viewTag::overview,
     .item = &Form1::Menu::Übersicht,
     .command = &Form1::Übersicht,
     .refresh = &Form1::overviewRefresh,
     .readout = &Form1::overviewReadoutAt},
    // The picture has a box of its own, with its own readout and click.
    {.tag = viewTag::picture,
     .item = &Form1::Menu::Bild,
     .command = &Form1::Bild,
     .refresh = &Form1::bildRefresh},
    // The pattern view is redrawn only by a new search, never by a refresh.
    {.tag = viewTag::pattern,
     .item = &Form1::Menu::Muster,
     .command = &Form1::Muster,
     .readout = &Form1::patternReadout},
    {.tag = viewTag::widths,
     .item = &Form1::Menu::Breite_suchen,
     .command = &Form1::Breite_suchen,
     .refresh = &Form1::Breite_suchen,
     .readout = &Form1::widthReadout,
     .clickWidth = &Form1::chosenWidthAt},
};

template <std::size_t... i>
constexpr std::array<void (Form1::*)(), sizeof...(i)> plainCommands(std::index_sequence<i...>) {
    return {&Form1::registeredChart<i>...};
}

// A plain chart view (a registration with its result) is presented alike by every window:
// its command and refresh are its place in the table, its readout its registration's.
Presenter plainPresenter(const ViewRegistration& v, std::size_t place) {
    static constexpr auto commands = plainCommands(std::make_index_sequence<mostViews>());
    return {.tag = v.tag,
            .command = commands[place],
            .refresh = commands[place],
            .readout = v.readout ? &Form1::registeredReadout : nullptr};
}

// Every registered view has its presenter; a registration without one that is no plain chart
// view is a build that must not start.
std::vector<ViewRow> joined() {
    std::vector<ViewRow> rows;
    for (std::size_t place = 0; place < viewRegistrations().size(); ++place) {
        const ViewRegistration& v = viewRegistrations()[place];
        const Presenter* p = nullptr;
        for (const Presenter& candidate : presenters)
            if (candidate.tag == v.tag) p = &candidate;
        const Presenter plain = v.result ? plainPresenter(v, place) : Presenter{};
        if (!p && v.result) p = &plain;
        if (!p) std::abort();
        rows.push_back({.tag = v.tag,
                        .menu = v.menu,
                        .caption = v.caption,
                        .action = v.action,
                        .before = v.before,
                        .item = p->item,
                        .command = p->command,
                        .refresh = p->refresh,
                        .takesStart = v.takesStart,
                        .takesEnd = v.takesEnd,
                        .reportsRaster = v.reportsRaster,
                        .chart = v.chart,
                        .readout = p->readout,
                        .clickWidth = p->clickWidth,
                        .helpHeading = v.helpHeading,
                        .helpText = v.helpText});
    }
    return rows;
}

} // namespace

void Form1::plainChart(const ViewRegistration& view) {
    Anzeige = Tag(view.tag);
    // A narrowed range refreshes this view from inside the panel, as for the run lengths.
    runPanel();
    doc.keep(view.result(doc));
}

std::string Form1::registeredReadout(float X, float Y) const {
    const ViewRegistration* v = viewRegistration(Anzeige);
    return v && v->readout ? v->readout(doc, X, Y, grown()) : std::string();
}

std::span<const ViewRow> viewTable() {
    static const std::vector<ViewRow> rows = joined();
    return rows;
}

const ViewRow* viewRow(const Tag& tag) {
    for (const ViewRow& row : viewTable())
        if (tag == row.tag) return &row;
    return nullptr;
}
