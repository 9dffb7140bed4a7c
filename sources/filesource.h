#pragma once

#include "core/cells.h"
#include "sources/import.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An imported file as the source of the sequence. The 4001 cells are a window onto the file:
// the source keeps the file's name, what the import found (0/1 text or bytes, how many
// symbols), the bit order of its bytes and the position, the file's symbol at which cell 0
// begins. Moving the position or switching the bit order reads the symbols at that place
// again, and only those: a step through a 10 GB file reads as much as one through 1 kB.
//
// The file is read through a FileReader the caller gives, so the window, a command line and
// the tests read the same way (the window reads with its bounded file reads).

// How a byte gives its eight symbols.
enum class BitOrder { highestFirst, lowestFirst };

// At most `length` bytes of the file from byte `offset` on, and the size of the whole file as
// this read found it; fewer bytes where the file ends. `refused` is the reader's own reason
// for reading nothing (0 when it read); it is passed back to the caller unchanged.
struct FileBytes {
    int refused = 0;
    std::string bytes;
    long long size = 0;
};
using FileReader = std::function<FileBytes(long long offset, std::size_t length)>;

// A 0/1 text keeps where every digitMarkStep-th digit lies, so that the symbols at any
// position are found by reading a few kilobytes rather than the whole scanned text.
inline constexpr long long digitMarkStep = 4096;

struct FileSource {
    std::string name; // as the caller's reader names it
    ImportScan scan;
    BitOrder order = BitOrder::highestFirst;
    long long position = 0;
    // 0/1 text: the byte offset of digit k * digitMarkStep, for every such digit scanned.
    std::vector<long long> digitMarks;
};

// The two looks of an import at the start of a file: the first `firstLook` bytes, and, only
// when they are all 0/1 text or blanks, the rest up to importScanLimit. `head` holds what
// was read; a refusal of the reader ends the look with its reason.
inline constexpr std::size_t importFirstLook = std::size_t{64} << 10;
struct FileLook {
    int refused = 0;
    ImportScan scan;
    std::string head;
};
FileLook lookAtFile(const FileReader& read);

// The source an import makes from its look, at `position` (clamped into the file).
FileSource fileSource(std::string name, const FileLook& look, BitOrder order, long long position);

// Positions: 0 up to the last from which 4001 symbols can be taken (0 for a short file).
long long lastPosition(const FileSource& source);
long long clampedPosition(const FileSource& source, long long wanted);
// Whether there is anywhere else to go (more than 4001 symbols), and whether the bit order
// means anything (a file of bytes).
bool canMove(const FileSource& source);
bool hasBitOrder(const FileSource& source);
// A file of fewer than 4001 symbols repeats them from its beginning.
bool repeats(const FileSource& source);
// The positions one section (4001 symbols) further on and back, clamped.
long long nextSection(const FileSource& source);
long long previousSection(const FileSource& source);

// Why a read gave no symbols: the reader refused (see `refused`), the file is now too short
// for them, or its 0/1 text is no longer the one scanned.
enum class ReadFault { none, refused, shrunk, changed };

// Up to `count` symbols of the file from symbol `from` on, as cell codes, in the source's
// bit order; fewer where the file's symbols end. A 2 Mbit stretch reads 256 KiB.
struct SymbolsRead {
    ReadFault fault = ReadFault::none;
    int refused = 0;
    long long size = 0; // the file's size as the read found it
    std::vector<std::uint8_t> codes;
};
SymbolsRead readSymbols(const FileSource& source, long long from, long long count,
                        const FileReader& read);

// The 4001 cells at the source's position; a short file's symbols repeat to fill them.
struct CellsRead {
    ReadFault fault = ReadFault::none;
    int refused = 0;
    long long size = 0;
    Cells cells{};
};
CellsRead readCells(const FileSource& source, const FileReader& read);

// What "Gehe zu" and the start question take: a decimal number, with blanks only between
// groups of three digits as the program shows them ("12 345"), or a hexadecimal one after
// "0x". Anything else is refused with a reason, never read as something else.
struct PositionEntry {
    std::optional<long long> value;
    std::string reason; // German, for the dialog; empty when a value was read
};
PositionEntry readPositionEntry(std::string_view text);

// A whole number in groups of three digits with a blank between them: "9 688 000".
std::string groupedNumber(long long value);

// Where the cells stand in the file, for the window's status line: the position in symbols
// (and bytes for a byte file), the total and the bit order, or that a short file repeats.
// `shownName` is the file's name as the window shows it.
std::string placeText(const FileSource& source, const std::string& shownName);
