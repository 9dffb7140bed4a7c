#include "document/document.h"

#include "core/colours.h"
#include "core/numtext.h"
#include "core/say.h"
#include "document/viewregistry.h"
#include "document/viewresults.h"
#include "sources/arecibo.h"
#include "sources/typed.h"
#include "views/raster.h"

#include <algorithm>
#include <atomic>
#include <utility>

Document::Document() : muster("10*******01") {
    breite = 23;
    start = 0;
    Anzeige = viewTag::raster;
    decodeArecibo(areciboHex, cells);
    Auswahl = sourceTag::arecibo;
    kennen();
}

// ---- operations ----

void Document::load(const Cells& newCells, const Tag& auswahl, std::optional<FileSource> source,
                    FileReader reader) {
    cells = newCells;
    Auswahl = auswahl;
    importSource = std::move(source);
    importReader = importSource ? std::move(reader) : FileReader{};
    if (observer) observer->sourceChanged();
    kennen();
}

void Document::kennen() {
    if (const ViewRegistration* r = viewRegistration(Anzeige); r && r->refresh)
        (this->*r->refresh)();
}

bool Document::choose(const Tag& tag) {
    const ViewRegistration* r = viewRegistration(tag);
    if (!r) return false;
    (this->*r->command)();
    return true;
}

void Document::setStart(int value) {
    const int v = std::clamp(value, HScroll1.minimum, HScroll1.maximum);
    if (v == HScroll1.value) return;
    HScroll1.value = v;
    if (observer) observer->rangeChanged(DocumentObserver::Bar::start, HScroll1);
    HScroll1_Change();
}

void Document::setEnd(int value) {
    const int v = std::clamp(value, HScroll2.minimum, HScroll2.maximum);
    if (v == HScroll2.value) return;
    HScroll2.value = v;
    if (observer) observer->rangeChanged(DocumentObserver::Bar::second, HScroll2);
    HScroll2_Change();
}

bool Document::typePattern(std::string_view typed) {
    std::optional<std::string> made = patternFromText(typed);
    if (!made) return false;
    muster = std::move(*made);
    muszeig();
    return true;
}

std::string Document::patternTooLong() {
    return say::fill(say::tx("Dokument", "Das Muster wäre länger als%1 Zeichen und wird nicht "
                                         "übernommen; es gilt weiter das bisherige Muster."),
                     {numText(ringLength)});
}

const ViewResult* Document::result(const Tag& view) const {
    for (const ViewResult& r : results_)
        if (r.view == view) return &r;
    return nullptr;
}

const ViewResult& Document::keep(ViewResult r) {
    ViewResult* kept = nullptr;
    for (ViewResult& earlier : results_)
        if (earlier.view == r.view) kept = &earlier;
    if (kept)
        *kept = std::move(r);
    else
        kept = &results_.emplace_back(std::move(r));
    if (observer) observer->resultKept(*kept);
    return *kept;
}

// ---- the panels' ranges ----

// As a scroll bar takes a new range: the value is moved into it, and a moved value raises
// the bar's change right here, inside the panel that narrowed it.
void Document::setRange(ScrollRange& bar, int minimum, int maximum, void (Document::*changed)()) {
    bar.minimum = minimum;
    bar.maximum = std::max(minimum, maximum);
    const int v = std::clamp(bar.value, bar.minimum, bar.maximum);
    const bool moved = v != bar.value;
    bar.value = v;
    if (observer)
        observer->rangeChanged(
            &bar == &HScroll1 ? DocumentObserver::Bar::start : DocumentObserver::Bar::second, bar);
    if (moved) (this->*changed)();
}

void Document::HScroll1_Change() {
    start = static_cast<std::int16_t>(HScroll1.value);
    kennen();
}

void Document::HScroll2_Change() {
    breite = static_cast<std::int16_t>(HScroll2.value);
    kennen();
}

namespace {

// A scroll bar's new maximum keeps its minimum unless that lies above; a new minimum keeps
// its maximum unless that lies below.
int minimumFor(const ScrollRange& bar, int maximum) {
    return std::min(bar.minimum, maximum);
}
int maximumFor(const ScrollRange& bar, int minimum) {
    return std::max(bar.maximum, minimum);
}

} // namespace

void Document::structurePanel() {
    setRange(HScroll1, minimumFor(HScroll1, 50), 50, &Document::HScroll1_Change);
    setRange(HScroll2, minimumFor(HScroll2, 150), 150, &Document::HScroll2_Change);
}

void Document::runPanel() {
    setRange(HScroll1, minimumFor(HScroll1, 4000), 4000, &Document::HScroll1_Change);
    setRange(HScroll2, minimumFor(HScroll2, 4000), 4000, &Document::HScroll2_Change);
    setRange(HScroll2, 2, maximumFor(HScroll2, 2), &Document::HScroll2_Change);
}

void Document::correlationPanel() {
    setRange(HScroll1, minimumFor(HScroll1, 4000), 4000, &Document::HScroll1_Change);
    setRange(HScroll2, minimumFor(HScroll2, 4000), 4000, &Document::HScroll2_Change);
    setRange(HScroll2, 10, maximumFor(HScroll2, 10), &Document::HScroll2_Change);
}

void Document::widthPanel() {
    setRange(HScroll1, minimumFor(HScroll1, 4000), 4000, &Document::HScroll1_Change);
}

void Document::bildPanel() {
    setRange(HScroll1, minimumFor(HScroll1, 4000), 4000, &Document::HScroll1_Change);
    setRange(HScroll2, minimumFor(HScroll2, 4096), 4096, &Document::HScroll2_Change);
    setRange(HScroll2, 2, maximumFor(HScroll2, 2), &Document::HScroll2_Change);
}

// ---- the raster ----

void Document::Struktur() {
    Anzeige = viewTag::raster;
    structurePanel();
}

void Document::anzeige() {
    ViewResult r;
    r.view = viewTag::raster;
    r.text = rasterText(cells, start, breite);
    keep(std::move(r));
}

// ---- run lengths, text temperature, change distances ----

void Document::laufen() {
    runPanel();
    // The change distances fill the table themselves.
    if (Anzeige == viewTag::changes) return;
    runStats = countRuns(cells, start, breite, runStats.topLength, runStats.topSymbol);
}

int Document::comparedBlock() const {
    return zufallsvergleich ? repeatedBlock(Auswahl, importSource, cells) : 0;
}

void Document::Lauflänge() {
    Anzeige = viewTag::runs;
    laufen();
    keep(runsResult(cells, start, breite, runStats, zufallsvergleich, comparedBlock()));
}

void Document::Texttemperatur() {
    Anzeige = viewTag::temperature;
    laufen();
    keep(temperatureResult(cells, start, breite, runStats, zufallsvergleich, temperatureChances_,
                           comparedBlock()));
}

void Document::Wechselabstand() {
    Anzeige = viewTag::changes;
    laufen();
    runStats = scanChanges(cells, start, breite, runStats.topLength, runStats.topSymbol);
    keep(changesResult(cells, start, breite, runStats, zufallsvergleich, comparedBlock()));
}

// ---- the autocorrelation ----

void Document::Autokorrelation() {
    Anzeige = viewTag::autocorrelation;
    // May raise breite to 10, which refreshes this view once from inside the panel.
    correlationPanel();
    halfWidth = static_cast<float>(autoHalfWidth(breite));
    keep(autocorrelationResult(cells, start, breite, zufallsvergleich, comparedBlock()));
}

void Document::Worthäufigkeit() {
    Anzeige = viewTag::words;
    runPanel();
    wordCount = countWords(cells, start, breite, wortlänge, überlappend);
    keep(wordsResult(wordCount, zufallsvergleich, wordChances_));
}

void Document::setWordLength(int value) {
    const std::int16_t bits = static_cast<std::int16_t>(wordLengthWithin(value));
    if (bits == wortlänge) return;
    wortlänge = bits;
    kennen();
}

void Document::setOverlapping(bool on) {
    if (on == überlappend) return;
    überlappend = on;
    kennen();
}

// The map of the whole file (or of the cells, for the program's own sources), every stretch
// read at once: the window maps a large file in a thread of its own and shows each pass.
void Document::Übersicht() {
    Anzeige = viewTag::overview;
    ViewResult r;
    r.view = viewTag::overview;
    const OverviewSource source =
        importSource ? overviewSource(*importSource, importReader)
                     : overviewSource(std::vector<std::uint8_t>(cells.begin(), cells.end()));
    Overview map = overviewOf(source);
    const std::atomic<bool> never{false};
    if (!source.problem) overviewPass(map, 2, source.read, 2, never);
    if (source.problem) {
        r.text = *source.problem;
    } else if (map.fault != ReadFault::none) {
        r.text = say::tx("Übersicht", "Die Datei hat sich beim Lesen verändert.");
    } else {
        r.text = overviewReport(map, zufallsvergleich);
        if (zufallsvergleich) {
            r.p = overviewChance(map);
            for (const ChanceLine& l : overviewMarks(map)) {
                r.chart.push_back({ChartOp::Kind::line, l.x1, l.y1, l.x2, l.y2, colour::chance});
                r.chance.push_back(l);
            }
        }
        r.records = overviewJson(map, std::string());
    }
    keep(std::move(r));
}

// ---- a plain chart view ----

void Document::plainChart(const ViewRegistration& view) {
    Anzeige = Tag(view.tag);
    // A narrowed range refreshes this view from inside the panel, as for the run lengths.
    runPanel();
    keep(view.result(*this));
}

// ---- the pattern search ----

void Document::Muster() {
    muszeig();
}

void Document::muszeig() {
    Anzeige = viewTag::pattern;
    // topCount keeps the chart's readout height, as in the window.
    runStats.topCount = patternGeometry(patternWant(muster).fixedCount).readoutTop();
    keep(patternResult(cells, muster, zufallsvergleich, comparedBlock()));
}

// ---- the width view ----

Document::WidthData Document::widthData() const {
    const int from = std::clamp<int>(start, 0, lastCell);
    if (importSource && importReader && canMove(*importSource)) {
        const long long first = importSource->position + from;
        SymbolsRead got =
            readSymbols(*importSource, first, static_cast<long long>(mostScanned), importReader);
        if (got.fault == ReadFault::none && !got.codes.empty())
            return {std::move(got.codes), first, WidthOrigin::file};
        // A file that went or shrank since the cells were read: the cells still stand.
    }
    return {std::vector<std::uint8_t>(cells.begin() + from, cells.end()), from, WidthOrigin::cells};
}

void Document::Breite_suchen() {
    Anzeige = viewTag::widths;
    widthPanel();
    const WidthData data = widthData();
    widthScan = scanWidths(data.codes, data.start, data.origin, true);
    keep(widthsResult(widthScan, data.codes, cells, start, zufallsvergleich));
}

// ---- the picture ----

bool Document::pictureWalks() const {
    return importSource && canMove(*importSource);
}

PictureLayout Document::pictureLayout() const {
    PictureLayout layout;
    layout.width = std::max<int>(1, breite);
    layout.upsideDown = upsideDown;
    const long long from = std::clamp<long long>(start, 0, lastCell);
    if (pictureWalks()) {
        // A file's lines begin at its first symbol, shifted by "Start =" (a header, say), so
        // walking moves the frame of the analysed cells, never the picture's grid.
        layout.first = from % layout.width;
        layout.symbols = importSource->scan.symbols - layout.first;
        return layout;
    }
    layout.first = from;
    layout.symbols = cellCount - layout.first;
    return layout;
}

void Document::Bild() {
    Anzeige = viewTag::picture;
    bildPanel();
    bildRefresh();
}

void Document::bildRefresh() {
    keep(pictureResult(pictureLayout()));
}
