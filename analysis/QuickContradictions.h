// The contradiction tests of the trials as yes-or-no answers on cells and open
// digits, for engines that only need to know whether a trial fails: they
// leave the board's determined-move list alone.
#pragma once

#include "analysis/Singles.h"
#include "analysis/TrialBoard.h"
#include "model/Board.h"

namespace kz {

// Whether CheckTrialContradiction would find a contradiction on this board,
// with every pair of determined moves counting everywhere (as at any
// WazaRank but 3).
bool TrialContradicts(const Grid<std::int32_t>& cells, const OpenDigits& open);

// Whether two singles of the list clash: two digits for one cell, or one digit
// for two cells of a column, row or box.
bool SinglesClash(const Singles& singles);

// Whether the board has an empty cell without an open digit or a digit
// without a place in some unit.
bool ShowsDefect(const Grid<std::int32_t>& cells, const OpenDigits& open);

// Whether the board has an empty cell without an open digit, a digit without a
// place in some unit, or a digit standing twice in a unit: what
// CheckBoardContradiction finds besides moves that disagree with their cell.
bool BoardContradicts(const Grid<std::int32_t>& cells, const OpenDigits& open);

}  // namespace kz
