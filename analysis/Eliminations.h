// What the pattern searches share: which digits are open in a cell, and how a
// digit is ruled out at the current technique rank.
#pragma once

#include "model/DigitBits.h"
#include "model/Tables.h"

namespace kz {

// d is a candidate of (x, y): the cell is empty and d is not blocked there.
inline bool IsOpen(const Tables& t, int d, int x, int y) {
    return t.CellValue[x][y] == 0 && t.BaseBlockMap[d][x][y] == 0;
}

// Records d as ruled out of (x, y) with the current rank, unless the cell is
// filled, d is blocked there already or an earlier technique has ruled it out.
inline void RuleOut(Tables& t, int d, int x, int y) {
    if (IsOpen(t, d, x, y) && t.WazaBlockMap[d][x][y] == 0) t.WazaBlockMap[d][x][y] = t.WazaRank;
}

}  // namespace kz
