#pragma once

#include "core/cells.h"

#include <cstddef>
#include <optional>
#include <string_view>

// Importing any file. A file that holds only "0", "1" and white space (after an optional
// UTF-8 byte order mark), with at least one digit, is a 0/1 text: each digit is one symbol,
// "1" codeOne and "0" codeZero, as in the data file. Any other file gives 8 symbols a byte,
// the highest bit first, a set bit codeOne. The sequence takes 4001 symbols from a chosen
// start; a file with fewer repeats them from its beginning, as typed data does.
//
// Only what is taken is ever read: the first importScanLimit bytes decide the form, and the
// byte form then needs at most 502 bytes from where the start lies.

// How far the 0/1 text is scanned. 1 MiB holds about a million digits, far more than one
// sequence, and reads in a blink; a file whose first MiB is all 0/1 text counts as one, and
// digits behind that point are not taken.
inline constexpr std::size_t importScanLimit = std::size_t{1} << 20;

enum class ImportForm { digits, bits };

// Why a file gives no sequence.
enum class ImportProblem { none, empty, noDigit };

struct ImportScan {
    ImportProblem problem = ImportProblem::none;
    ImportForm form = ImportForm::bits;
    long long symbols = 0;   // how many the file holds (the 0/1 text: in its scanned part)
    long long fileSize = 0;  // in bytes
    std::size_t scanned = 0; // bytes looked at: min(fileSize, importScanLimit)
};

// What the start of a file says about all of it. `head` is the file's first
// min(fileSize, importScanLimit) bytes; `fileSize` is the whole size. A shorter head may be
// given as a first look: when it says bytes, so does the whole head; when it says 0/1 text
// or no digit and the file goes on, only the whole head decides.
ImportScan scanImport(std::string_view head, long long fileSize);

// The last start from which 4001 symbols can still be taken; 0 when the file holds 4001 or
// fewer, and then there is nothing to choose.
long long lastImportStart(const ImportScan& scan);

// The bytes of the file that hold the symbols taken from `start`: the byte form needs those
// from byte start / 8 on, the 0/1 text its whole scanned part.
struct ImportRange {
    long long offset = 0;
    std::size_t length = 0;
};
ImportRange importRange(const ImportScan& scan, long long start);

// The 4001 cells from symbol `start` (0 to lastImportStart) on. `bytes` are the file's bytes
// from importRange(scan, start).offset on, at least its length of them. Nothing when the
// start lies outside that span or the bytes are too few (a file that shrank meanwhile).
std::optional<Cells> importCells(const ImportScan& scan, std::string_view bytes, long long start);
