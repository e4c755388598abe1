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
        const auto ruleOut = [&](int x, int y, unsigned reach) {
            if (const unsigned digits = reach & open[x][y]; digits != 0) visit(x, y, digits);
        };
        ForEachReachedCell(columns_, columnSegments_,
                           [&](int line, int p, unsigned reach) { ruleOut(line, p, reach); });
        ForEachReachedCell(rows_, rowSegments_,
                           [&](int line, int p, unsigned reach) { ruleOut(p, line, reach); });
    }

  private:
    using Lines = std::array<std::array<unsigned, 3>, 9>;

    // Calls visit(line, position, reach) for the cells of every segment whose
    // reach meets one of its open digits.
    template <typename Visit>
    static void ForEachReachedCell(const Lines& reach, const Lines& segments, Visit visit) {
        for (std::size_t line = 0; line < 9; ++line) {
            for (std::size_t band = 0; band < 3; ++band) {
                if ((reach[line][band] & segments[line][band]) == 0) continue;
                const int first = 3 * static_cast<int>(band) + 1;
                for (int p = first; p < first + 3; ++p) {
                    visit(static_cast<int>(line) + 1, p, reach[line][band]);
                }
            }
        }
    }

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
