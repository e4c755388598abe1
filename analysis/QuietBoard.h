// Trials on a quiet board: one with no single, no empty cell without an open
// digit and no digit without a place in a unit. A trial digit there can only
// make singles and gaps in the units it touches, so whether the trial
// contradicts itself is read from where each digit is open in each unit,
// without building the trial board.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/Singles.h"
#include "analysis/TrialBoard.h"
#include "model/Board.h"

namespace kz {

class QuietBoard {
  public:
    QuietBoard(const Grid<std::int32_t>& cells, const OpenDigits& open);

    // False when the board has a single, an empty cell without an open digit,
    // a digit without a place in a unit, or a filled cell with open digits.
    bool Quiet() const { return quiet_; }

    // On a quiet board: gathers the singles of the board with d written
    // into the empty cell (x0, y0), in no particular order. Returns true, with
    // the gathering cut short, when the trial leaves a digit without a place
    // in a unit.
    bool TrialSingles(int x0, int y0, int d, Singles& out) const;

    // On a quiet board: whether some digit stands twice in a unit once d is
    // written into (x0, y0) and the trial's singles `played` into their cells
    // (none of them naming a cell for two digits).
    bool StandsTwice(int x0, int y0, int d, const Singles& played) const;

    // On a quiet board: what TrialContradicts answers for d written into
    // (x0, y0), with every pair of singles counting everywhere.
    bool TrialContradicts(int x0, int y0, int d) const;

    // A set of cells, bit 9·(x−1) + y − 1 over two words.
    struct CellSet {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
    };

  private:
    // Units 0..26: columns, rows, boxes. [d][unit]: the positions 1..9 along
    // the unit where d is open.
    std::array<std::array<std::uint16_t, 27>, 10> positions_{};
    // [d]: bit `unit` set where d stands in the unit.
    std::array<std::uint32_t, 10> placedIn_{};
    // [d]: the empty cells whose two open digits include d.
    std::array<CellSet, 10> pairsWith_{};
    OpenDigits open_{};
    bool quiet_ = true;
    // Some digit stands twice in a unit already.
    bool twice_ = false;
};

}  // namespace kz
