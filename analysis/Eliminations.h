// What the pattern searches share: which digits are open in a cell, and how a
// digit is ruled out at the current technique rank.
#pragma once

#include "model/Tables.h"

namespace kz {

// d is a candidate of (x, y): the cell is empty and d is not blocked there.
inline bool IsOpen(const Tables& t, int d, int x, int y) {
    return t.CellValue[x][y] == 0 && t.BaseBlockMap[d][x][y] == 0;
}

// The candidates of (x, y) as a mask, bit d - 1 for digit d; 0 for a filled cell.
inline unsigned CandidateBits(const Tables& t, int x, int y) {
    if (t.CellValue[x][y] != 0) return 0;
    unsigned bits = 0;
    for (int d = 1; d <= 9; ++d)
        bits |= static_cast<unsigned>(t.BaseBlockMap[d][x][y] == 0) << (d - 1);
    return bits;
}

// Records d as ruled out of (x, y) with the current rank, unless the cell is
// filled, d is blocked there already or an earlier technique has ruled it out.
inline void RuleOut(Tables& t, int d, int x, int y) {
    if (IsOpen(t, d, x, y) && t.WazaBlockMap[d][x][y] == 0) t.WazaBlockMap[d][x][y] = t.WazaRank;
}

}  // namespace kz
