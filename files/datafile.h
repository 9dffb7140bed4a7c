#pragma once

#include "core/cells.h"
#include "core/tag.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The data file: line-oriented 8-bit text in code page 1252, CR LF after every line.
// Line 1 holds the sequence as "1" and "0", line 2 the date, lines 3 and 4 the two tags,
// lines 5 to 9 the parameters with their captions, and from line 10 on the report.

// One parameter line: the caption of a label and the text of the box beside it, both as
// the window shows them (UTF-8).
struct ParameterLine {
    std::string caption;
    std::string box;
};

// Everything a save writes, read from the window at the time of writing.
struct DataFileContent {
    Cells cells{};
    int day = 1;
    int month = 1;
    int year = 2000;
    Tag auswahl;
    Tag anzeige;
    std::array<ParameterLine, 5> parameters;
    std::string report; // UTF-8 with CR LF line breaks
};

struct DataFileBytes {
    std::string bytes;   // the whole file; empty when a line could not be formed
    int notANumber = -1; // index (0..4) of the first parameter box that holds no number
};

// The number in a parameter box: the whole text, blanks around it aside, must be one
// decimal number (sign, digits with at most one point, an exponent with E or D). Anything
// else, an empty box included, or a value too large for a double, is no number.
std::optional<double> boxNumber(std::string_view text);

// dd.mm.yy
std::string dateText(int day, int month, int year);

// Line 1 without its line break: "1" for codeOne, "0" for any other code.
std::string sequenceLine(const Cells& cells);

// The bytes of the data file. A parameter box without a number stops it before anything
// is formed: a file missing its last lines must never be written.
DataFileBytes dataFileBytes(const DataFileContent& content);

// ---- loading ----

// A load reads at most this much. The program writes a few kilobytes plus the report, and
// only the first three lines are taken back, so anything longer is not one of its files.
inline constexpr std::size_t loadLimit = std::size_t{1} << 20;

// The next field from `pos` on: blanks in front are skipped, the field ends at a comma or
// at the end of a line, blanks at its end are dropped; `pos` moves past the comma or the
// line end. CR LF, a lone CR and a lone LF each end a line, so files that passed through
// another system's editor still read line by line. No field is left once `pos` reached
// the end. With `cutShort` the bytes stop where the load limit cut the file: a field that
// runs into that cut is incomplete and counts as missing.
std::optional<std::string> readField(std::string_view bytes, std::size_t& pos,
                                     bool cutShort = false);

struct LoadedData {
    Cells cells{};
    Tag auswahl;
};

// The sequence from field 1 and the source tag from the last four characters of field 3
// (field 2, the date, is dropped). Nothing when the file holds fewer than three fields.
// A UTF-8 byte order mark in front (added by some editors) is skipped, so the sequence
// is not shifted by three cells.
std::optional<LoadedData> readDataFile(std::string_view bytes, bool cutShort = false);

// ---- the picture ----

// The picture's name: the data file's name without its last three characters, followed by
// "bmp" (UTF-8; characters, not bytes, are counted). Empty when the name is shorter than
// three characters, since then no picture name can be formed.
std::string pictureName(std::string_view fileName);
