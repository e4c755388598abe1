// Contradiction tests of the trials. Each sets ReasonCode for every
// contradiction it meets, in its order of checks, so the last finding wins;
// neither ever sets it back to 0.
#pragma once

#include "model/Board.h"

namespace kz {

// Tests the board right after trial digit d0 was written into (x0, y0) and the
// blocks were brought up to date: cells without candidates, clashing
// determined moves, digits without a place in a unit. Rebuilds the
// determined-move list. At WazaRank 3 a digit determined twice in a unit only
// counts in the column, row and box of the trial cell.
void CheckTrialContradiction(Board& t, int x0, int y0, int d0);

// Tests a board onto which the moves of the current determined-move list have
// been played: cells without candidates, moves that disagree with their cell,
// digits without a place in a unit, digits standing twice in a unit.
void CheckBoardContradiction(Board& t);

}  // namespace kz
