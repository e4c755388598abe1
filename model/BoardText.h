// The board as an 81-character line, row 1 first, left to right: the form the
// command line and the tests exchange puzzles in.
#pragma once

#include <string>
#include <string_view>

#include "model/Board.h"

namespace kz {

// Puts `cells` (81 characters, 1-9 a given, anything else empty) on the board as
// givens; every other cell is emptied.
void LoadGivens(Board& t, std::string_view cells);

// The board as 81 characters, '.' for an empty cell.
std::string BoardString(const Board& t);

}  // namespace kz
