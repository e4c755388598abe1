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

    // Calls visit(x, y, digits) with the digits pointing rules out of (x, y)
    // for `open` (the board the reach was read from, or one with fewer
    // digits), looking only at the three-cell segments that a pointing digit
    // reaches while open in one of their cells: the segments of the columns,
    // then those of the rows, so a cell may come twice.
    template <typename Visit>
    void ForEachRuledOut(const OpenDigits& open, Visit visit) const {
        for (std::size_t line = 0; line < 9; ++line) {
            for (std::size_t band = 0; band < 3; ++band) {
                if ((columns_[line][band] & columnSegments_[line][band]) == 0) continue;
                const int x = static_cast<int>(line) + 1;
                for (int y = 3 * static_cast<int>(band) + 1; y <= 3 * static_cast<int>(band) + 3;
                     ++y) {
                    const unsigned digits = columns_[line][band] & open[x][y];
                    if (digits != 0) visit(x, y, digits);
                }
            }
        }
        for (std::size_t line = 0; line < 9; ++line) {
            for (std::size_t stack = 0; stack < 3; ++stack) {
                if ((rows_[line][stack] & rowSegments_[line][stack]) == 0) continue;
                const int y = static_cast<int>(line) + 1;
                for (int x = 3 * static_cast<int>(stack) + 1; x <= 3 * static_cast<int>(stack) + 3;
                     ++x) {
                    const unsigned digits = rows_[line][stack] & open[x][y];
                    if (digits != 0) visit(x, y, digits);
                }
            }
        }
    }

  private:
    using Lines = std::array<std::array<unsigned, 3>, 9>;
    // [column − 1][band] and [row − 1][stack]: the open digits of that part of
    // the line, and what reaches it.
    Lines columnSegments_;
    Lines rowSegments_;
    Lines columns_;
    Lines rows_;
};

// Adds claiming blocks of value `mark`; returns 1 if it added any, else 0.
int ApplyClaiming(Board& t, int mark);

}  // namespace kz
