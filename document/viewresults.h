#pragma once

#include "core/cells.h"
#include "document/document.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Each chart view's result (its report, its chart in user units and, with the comparison on,
// what chance gives and p) from what the view is computed of. The document's commands and the
// window's commands both make their results here, so a report printed by the report mode and
// the window's box cannot differ.

// `block` is the length of the block the cells repeat (repeatedBlock), 0 for none: where the
// stretch is longer, the comparison covers the block once and the report says so.

// The length of the block the cells repeat where the program filled them by repeating a
// shorter input (typed input, a file of fewer than 4001 symbols); 0 otherwise. Its copies
// agree because the program made them so, not by chance.
int repeatedBlock(const Tag& auswahl, const std::optional<FileSource>& source, const Cells& cells);

// The run lengths and the change distances from their count (`RunStats`, as laufen and the
// change scan leave it).
ViewResult runsResult(const Cells& cells, int start, int breite, const RunStats& stats, bool chance,
                      int block);
ViewResult changesResult(const Cells& cells, int start, int breite, const RunStats& stats,
                         bool chance, int block);
// The text temperature; its comparison simulates, and keeps what it simulated in `cache`.
ViewResult temperatureResult(const Cells& cells, int start, int breite, const RunStats& stats,
                             bool chance, TemperatureChanceCache& cache, int block);
// The autocorrelation of the window of "Weite =" + 1 cells from "Start =".
ViewResult autocorrelationResult(const Cells& cells, int start, int breite, bool chance, int block);
// The pattern search of `muster` over the ring.
ViewResult patternResult(const Cells& cells, const std::string& muster, bool chance, int block);
// The width view from its scan of `scanned`; the comparison counts the same symbols the curve
// and the band describe: for a file the symbols the scan read, otherwise the cells from
// "Start =".
ViewResult widthsResult(const WidthScan& scan, std::span<const std::uint8_t> scanned,
                        const Cells& cells, int start, bool chance);
// The word frequencies from their count; the comparison simulates, and keeps what it simulated
// in `cache`.
ViewResult wordsResult(const WordCount& count, bool chance, WordChanceCache& cache);
// A chart view's result from its report and its chart in its user units (width by height, the
// bars first, then the lines); `compareWithChance` draws what chance gives over it, last, and
// ends the report with the line of p.
ViewResult chartResult(std::string_view view, std::string report, float width, float height,
                       std::span<const ChartBox> bars, std::span<const ChanceLine> lines = {});
void compareWithChance(ViewResult& r, std::span<const ChanceLine> lines, const ChanceP& c);
// The picture view's description of its layout.
ViewResult pictureResult(const PictureLayout& layout);
