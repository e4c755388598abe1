// Box-line interactions. Pointing: a digit whose open cells in a box all lie in
// one column (row) of the box is blocked in the rest of that column (row).
// Claiming: a digit whose open cells in a column (row) all lie in one box is
// blocked in the rest of that box. Both read the map as it stood when the call
// began, so a block found by one part of a call never feeds another part of
// it, and both write straight into BaseBlockMap.
#pragma once

#include <array>

#include "analysis/TrialBoard.h"
#include "model/Bands.h"
#include "model/Board.h"

namespace kz {

// Adds pointing blocks of value 2; returns 1 if it added any, else 0.
int ApplyPointing(Board& t);

// Pointing on a board whose open digits are `open`, all nine digits at once:
// for each cell, the digits that point at it from the other boxes of its
// column and row. Those open there are what pointing rules out.
class PointingReach {
  public:
    explicit PointingReach(const OpenDigits& open);

    unsigned At(int x, int y) const {
        return columns_[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(BandOf(y))] |
               rows_[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(BandOf(x))];
    }

  private:
    // [column − 1][band] and [row − 1][stack]: what reaches that part of the line.
    std::array<std::array<unsigned, 3>, 9> columns_;
    std::array<std::array<unsigned, 3>, 9> rows_;
};

// Adds claiming blocks of value `mark`; returns 1 if it added any, else 0.
int ApplyClaiming(Board& t, int mark);

}  // namespace kz
