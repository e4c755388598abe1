// The singles of a board, found on the open digits alone: hidden singles of
// boxes, columns and rows, then naked singles, in the order the determined-move
// list keeps them. The engines that only play the singles use this list as it
// is; FindDeterminedMoves grades it into the board's list.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/TrialBoard.h"
#include "model/Board.h"

namespace kz {

// The pass that found a single.
enum class SingleFound : std::uint8_t { Box, Column, Row, Cell };

struct Single {
    std::uint8_t digit;
    std::uint8_t x;
    std::uint8_t y;
    SingleFound found;
};

// At most FixedMoveCapacity singles; those beyond are left out, as the
// determined-move list leaves them out.
struct Singles {
    std::array<Single, FixedMoveCapacity> items;
    int count = 0;
};

// Boxes in the order 1, 4, 7, 2, 5, 8, 3, 6, 9, each digit ascending at the
// first open cell of the box row by row; columns 1..9 and rows 1..9, each
// digit ascending; then every cell with one open digit, column by column.
void FindSingles(const OpenDigits& open, Singles& out);

}  // namespace kz
