// The question on the board: the givens, InitialSet = 1.
#pragma once

#include "model/Board.h"

namespace kz {

// Empties every cell that is not a given.
void ClearNonGivens(Board& t);

}  // namespace kz
