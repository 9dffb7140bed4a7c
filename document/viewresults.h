#pragma once

#include "core/cells.h"
#include "document/document.h"

#include <cstdint>
#include <span>
#include <string>

// Each chart view's result (its report, its chart in user units and, with the comparison on,
// what chance gives and p) from what the view is computed of. The document's commands and the
// window's commands both make their results here, so a report printed by the report mode and
// the window's box cannot differ.

// The run lengths and the change distances from their count (`RunStats`, as laufen and the
// change scan leave it).
ViewResult runsResult(const Cells& cells, int start, int breite, const RunStats& stats,
                      bool chance);
ViewResult changesResult(const Cells& cells, int start, int breite, const RunStats& stats,
                         bool chance);
// The text temperature; its comparison simulates, and keeps what it simulated in `cache`.
ViewResult temperatureResult(const Cells& cells, int start, int breite, const RunStats& stats,
                             bool chance, TemperatureChanceCache& cache);
// The autocorrelation of the window of "Weite =" + 1 cells from "Start =".
ViewResult autocorrelationResult(const Cells& cells, int start, int breite, bool chance);
// The pattern search of `muster` over the ring.
ViewResult patternResult(const Cells& cells, const std::string& muster, bool chance);
// The width view from its scan of `scanned`; the comparison counts the same symbols the curve
// and the band describe: for a file the symbols the scan read, otherwise the cells from
// "Start =".
ViewResult widthsResult(const WidthScan& scan, std::span<const std::uint8_t> scanned,
                        const Cells& cells, int start, bool chance);
// The word frequencies from their count; the comparison simulates, and keeps what it simulated
// in `cache`.
ViewResult wordsResult(const WordCount& count, bool chance, WordChanceCache& cache);
// The picture view's description of its layout.
ViewResult pictureResult(const PictureLayout& layout);
