// The open digits of every cell of a trial board as bit masks, kept beside
// BaseBlockMap while a trial plays digits onto the board, so that the
// contradiction tests need not re-read the whole map after every trial.
#pragma once

#include "analysis/ReasonCodes.h"
#include "model/Board.h"
#include "model/Cell.h"

namespace kz {

// [x][y]: digit mask, bit d set when (x, y) is empty and d is not blocked there.
using OpenDigits = Grid<unsigned>;

OpenDigits OpenDigitsOf(const DigitMap<std::int32_t>& blocks, const Grid<std::int32_t>& cells);

inline OpenDigits OpenDigitsOf(const Board& t) {
    return OpenDigitsOf(t.BaseBlockMap, t.CellValue);
}

// What MarkPlacement(x, y, d) does to the map, done to the masks.
void MarkPlacementOpen(OpenDigits& open, int x, int y, int d);

// CheckTrialContradiction and CheckBoardContradiction on a board whose open
// digits are `open`.
Contradiction CheckTrialContradiction(Board& t, Cell trial, const OpenDigits& open);
Contradiction CheckBoardContradiction(const Board& t, const OpenDigits& open);

// The board's dead end, the last one found: 11 an empty cell without an open digit; 31, 32, 33 a
// digit that neither stands in some column, row or box nor is open in an
// empty cell of it. Cells are scanned first, then digit by digit its
// columns, rows and boxes.
Contradiction CheckDeadEnd(const Board& t, const OpenDigits& open);

}  // namespace kz
