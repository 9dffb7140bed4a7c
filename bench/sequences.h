#pragma once

// The sequences the benchmarks run on, the same in every file so that figures compare.

#include "core/cells.h"
#include "sources/arecibo.h"

#include <random>

namespace bench {

// The message repeated over all 4001 cells: many short runs, as a real stretch has.
inline Cells message() {
    Cells cells{};
    decodeArecibo(areciboHex, cells);
    return cells;
}

// Half ones, half zeros, always the same draw.
inline Cells randomCells() {
    std::mt19937 gen(4001);
    std::bernoulli_distribution one(0.5);
    Cells cells{};
    for (auto& cell : cells) cell = one(gen) ? codeOne : codeZero;
    return cells;
}

} // namespace bench
