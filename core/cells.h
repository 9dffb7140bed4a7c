#pragma once

#include <array>
#include <cstdint>

// The sequence: 4001 one-byte symbol codes, index 0 to 4000. The codes are also the
// characters the raster view shows, which is why they are not simply 1 and 0.
inline constexpr int cellCount = 4001;
inline constexpr int lastCell = cellCount - 1;
inline constexpr std::uint8_t codeOne = 162;
inline constexpr std::uint8_t codeZero = 198;

using Cells = std::array<std::uint8_t, cellCount>;

// How many of the n codes from `codes` on hold a one.
inline int countOnes(const std::uint8_t* codes, int n) {
    int ones = 0;
    for (int k = 0; k < n; ++k) ones += codes[k] == codeOne;
    return ones;
}

// The correlation views and the pattern grammar count on a ring of 4000 places, one fewer
// than there are cells.
inline constexpr int ringLength = cellCount - 1;

// Counts per run length or change distance (first index 0 to 500) and kind (second index);
// row 0 holds the totals.
inline constexpr int runRows = 501;
using RunTable = std::array<std::array<float, 2>, runRows>;
