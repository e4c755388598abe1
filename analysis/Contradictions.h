// Contradiction tests of the trials. Each returns the last contradiction it
// met, in its order of checks.
#pragma once

#include "analysis/ReasonCodes.h"
#include "model/Board.h"
#include "model/Cell.h"

namespace kz {

// Tests the board right after the trial digit was written into its cell and
// the blocks were brought up to date: cells without candidates, clashing
// determined moves, digits without a place in a unit. Rebuilds the
// determined-move list. At WazaRank 3 a digit determined twice in a unit only
// counts in the column, row and box of the trial cell.
Contradiction CheckTrialContradiction(Board& t, Cell trial);

// Tests a board onto which the moves of the current determined-move list have
// been played: cells without candidates, moves that disagree with their cell,
// digits without a place in a unit, digits standing twice in a unit.
Contradiction CheckBoardContradiction(const Board& t);

}  // namespace kz
