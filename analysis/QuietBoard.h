// Trials on a quiet board: one with no single, no empty cell without an open
// digit and no digit without a place in a unit. A trial digit there can only
// make singles and gaps in the units it touches, so whether the trial
// contradicts itself is read from where each digit is open in each unit,
// without building the trial board.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "analysis/Singles.h"
#include "analysis/TrialBoard.h"
#include "analysis/UnitLanes.h"
#include "model/Board.h"

namespace kz {

class QuietBoard {
  public:
    QuietBoard(const Grid<std::int32_t>& cells, const OpenDigits& open);

    // False when the board has a single, an empty cell without an open digit,
    // a digit without a place in a unit, or a filled cell with open digits.
    bool Quiet() const { return quiet_; }

    // What the board knows once d, open in the empty cell (x, y), is ruled
    // out there: the same as building it again from the changed open digits.
    // A board that is not quiet stays so.
    void RuleOut(int x, int y, int d);

    // On a quiet board: gathers the singles of the board with d written
    // into the empty cell (x0, y0), in no particular order. Returns true, with
    // the gathering cut short, when the trial leaves a digit without a place
    // in a unit.
    bool TrialSingles(int x0, int y0, int d, Singles& out) const;

    // On a quiet board: whether the board contradicts itself once d is written
    // into (x0, y0) and the trial's singles `played` into their cells: two
    // digits for one cell, a digit standing twice in a unit, an empty cell
    // without an open digit, or a digit without a place in a unit.
    bool PlayContradicts(int x0, int y0, int d, const Singles& played) const;

    // On a quiet board, for d written into (x0, y0): whether the board
    // contradicts itself once the trial's singles are played too, as
    // PlayContradicts finds with the singles TrialSingles gathers; false when
    // the trial makes no single; nothing when it leaves a digit without a
    // place in a unit.
    std::optional<bool> TrialPlayContradicts(int x0, int y0, int d) const;

    // On a quiet board: what TrialContradicts answers for d written into
    // (x0, y0), with every pair of singles counting everywhere.
    bool TrialContradicts(int x0, int y0, int d) const;

    // A set of cells, bit 9·(x−1) + y − 1 over two words.
    struct CellSet {
        // Left unset by default, so that arrays of sets filled one by one
        // need not be cleared first; `CellSet{}` is the empty set.
        std::uint64_t low;
        std::uint64_t high;
        bool operator==(const CellSet&) const = default;
    };

    bool operator==(const QuietBoard&) const = default;

  private:
    enum class Gathered { Gap, Stopped, Done };
    template <typename Sink>
    Gathered Gather(int x0, int y0, int d, Sink& sink) const;

    // Units 0..26: columns, rows, boxes. [d][unit]: the positions 1..9 along
    // the unit where d is open.
    std::array<UnitLanes, 10> positions_{};
    // [d]: bit `unit` set where d stands in the unit.
    std::array<std::uint32_t, 10> placedIn_{};
    // [d]: the empty cells whose two open digits include d.
    std::array<CellSet, 10> pairsWith_{};
    // [d]: the empty cells where d is open.
    std::array<CellSet, 10> openCells_{};
    CellSet emptyCells_{};
    OpenDigits open_{};
    bool quiet_ = true;
    // Some digit stands twice in a unit already.
    bool twice_ = false;
};

}  // namespace kz
