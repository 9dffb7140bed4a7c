#pragma once

#include "core/cells.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Typed input: the text of the input box, as code page 1252 bytes, turned into the search
// pattern or into symbols of the sequence.

// How one character of the digit, text and all-character modes becomes symbols: the code
// subtracted from the character, the number of accepted values, the mask of the first
// (highest) bit and the number of symbols per character.
struct CharCoding {
    std::int16_t codeBase = 0;
    std::int16_t codeRange = 0;
    std::int16_t firstMask = 0;
    std::uint8_t bitsPerChar = 0;
};

// The codings of the commands Zahlen (digits), Texte (printable text) and A_zeichen (all
// characters); firstMask is always 2 to the power bitsPerChar - 1.
inline constexpr CharCoding digitCoding{48, 10, 8, 4};
inline constexpr CharCoding textCoding{32, 95, 64, 7};
inline constexpr CharCoding allCoding{0, 256, 128, 8};

// The longest pattern: as long as the ring of 4000 cells it is laid on. Five typed characters
// ("3999H") make 4000 pattern characters, so the grammar's expansion must stop somewhere.
inline constexpr std::size_t patternLimit = ringLength;

// The pattern grammar: "L" is a zero ("0"), "H" a one ("1"); a run of digits before a letter
// gives that many wildcards ("*") before it, modulo 4000, at least one. Anything else is
// passed over without ending a run of digits; digits after the last letter are dropped.
// Nothing when the pattern would be longer than patternLimit: the expansion stops there, so
// any text takes time in proportion to its length and memory bounded by the limit.
std::optional<std::string> patternFromText(std::string_view text);

// The bit rule: "1" gives codeOne, "0" codeZero, any other character nothing. The symbols
// fill cells 0, 1, 2 ...; returns how many were stored (at most cellCount).
int storeBits(std::string_view text, Cells& cells);

// The character rule: a character whose value (code - codeBase) lies in 0 .. codeRange - 1
// gives bitsPerChar symbols, highest bit first, a set bit as codeZero and a clear bit as
// codeOne. Fills cells from 0 on like storeBits and returns the same count.
int storeChars(std::string_view text, const CharCoding& coding, Cells& cells);

// Repeats cells 0 .. period - 1 without gap up to cell 4000. A period of 0 copies nothing.
void extendPeriodically(Cells& cells, int period);

// The shortest block that cells 0 .. 4000 repeat without gap, as extendPeriodically lays it
// (an input "0101" repeats a block of 2); cellCount when they repeat none, or when the copy
// is shorter than 64 cells.
int repeatedLength(const Cells& cells);
