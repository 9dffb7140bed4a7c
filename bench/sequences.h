#pragma once

// The sequences the benchmarks run on, the same in every file so that figures compare.

#include "core/cells.h"
#include "tests/support/sequences.h"

namespace bench {

// The message repeated over all 4001 cells: many short runs, as a real stretch has.
inline Cells message() {
    return fixture::message();
}

// Half ones, half zeros, always the same draw.
inline Cells randomCells() {
    return fixture::randomCells(4001);
}

} // namespace bench
