/*
 * Both resets change the board in place; the first goes by InitialSet over indices 1 to 9, the
 * second wipes it.
 */
#include "model/Givens.h"

namespace kz {

void ClearNonGivens(Board& t) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.InitialSet[x][y] == 0) t.CellValue[x][y] = 0;
        }
    }
}

void ClearPuzzle(Board& t) {
    t.CellValue = {};
    t.InitialSet = {};
    t.CheckMark = {};
    t.WireUsed = {};
    t.MaxWazaRank = 0;
    t.WazaRank = 0;
}

}  // namespace kz
