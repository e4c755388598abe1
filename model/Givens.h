// The question on the board: the givens, InitialSet = 1.
#pragma once

#include "model/Board.h"

namespace kz {

// Empties every cell that is not a given.
void ClearNonGivens(Board& t);

// Empties the board for a new puzzle: cells, givens, marks, links and ranks.
// The candidates crossed out stay; a caller that replaces them clears them.
void ClearPuzzle(Board& t);

}  // namespace kz
