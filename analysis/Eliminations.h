// What the pattern searches share: which digits are open in a cell, and how a
// digit is ruled out at the current technique rank.
#pragma once

#include "model/Board.h"
#include "model/DigitBits.h"

namespace kz {

// d is a candidate of (x, y): the cell is empty and d is not blocked there.
inline bool IsOpen(const Board& t, int d, int x, int y) {
    return t.CellValue[x][y] == 0 && t.BaseBlockMap[d][x][y] == 0;
}

// Records d as ruled out of (x, y) with the current rank, unless the cell is
// filled, d is blocked there already or an earlier technique has ruled it out.
inline void RuleOut(Board& t, int d, int x, int y) {
    if (IsOpen(t, d, x, y) && t.WazaBlockMap[d][x][y] == 0) t.WazaBlockMap[d][x][y] = t.WazaRank;
}

}  // namespace kz
