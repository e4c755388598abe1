// A fast exact solution counter for places where only the answer matters:
// how many solutions a board has (up to a limit) and which they are. It keeps
// for each digit a bitboard of the cells it may take, fills naked and hidden
// singles (and confines digits to one row or column of a box, or one box of a
// row or column) until nothing changes, and guesses only at a cell with the
// fewest digits left. All its state lives on the caller's stack: no globals,
// no allocation, so several threads may count at once.
#pragma once

#include <array>
#include <cstdint>

#include "model/Board.h"

namespace kz {

// The 81 cells row by row, row 1 first, left to right: digit 1..9, 0 empty.
using CellDigits = std::array<std::uint8_t, 81>;

inline constexpr int DefaultSolutionLimit = 2;

struct SolutionCount {
    // Solutions found, at most the limit: the exact number when below it.
    int count = 0;
    // The first min(count, 2) solutions, in the order the counter found them.
    std::array<CellDigits, 2> solutions{};
};

// Counts the solutions of `cells` up to `limit` (at least 1). Digits that clash
// among themselves give no solution.
SolutionCount CountSolutions(const CellDigits& cells, int limit = DefaultSolutionLimit);

// The built forms of the counter: one for any processor, and on x86-64 one
// for processors with AVX2, BMI and POPCNT. Both give the same counts and
// solutions; CountSolutions takes the fastest the processor runs.
enum class CounterPath { Portable, Avx2 };

bool CounterPathAvailable(CounterPath path);

// CountSolutions on the given path, which must be available.
SolutionCount CountSolutionsOn(CounterPath path, const CellDigits& cells,
                               int limit = DefaultSolutionLimit);

// The digits of CellValue in the counter's order.
CellDigits ReadCellDigits(const Board& t);

}  // namespace kz
