// Box-line interactions. Pointing: a digit whose open cells in a box all lie in
// one column (row) of the box is blocked in the rest of that column (row).
// Claiming: a digit whose open cells in a column (row) all lie in one box is
// blocked in the rest of that box. Both read the map as it stood when the call
// began, so a block found by one part of a call never feeds another part of
// it, and both write straight into BaseBlockMap.
#pragma once

#include "analysis/TrialBoard.h"
#include "model/Board.h"

namespace kz {

// Adds pointing blocks of value 2; returns 1 if it added any, else 0.
int ApplyPointing(Board& t);

// The pointing blocks of a board whose open digits are `open`: for each cell,
// the open digits that pointing rules out there.
OpenDigits PointingBlocks(const OpenDigits& open);

// Adds claiming blocks of value `mark`; returns 1 if it added any, else 0.
int ApplyClaiming(Board& t, int mark);

}  // namespace kz
