#include "solve/SeedGrid.h"

#include <utility>

#include "analysis/ReasonCodes.h"
#include "analysis/Units.h"
#include "model/Random.h"
#include "solve/ExhaustiveSearch.h"

namespace kz {
namespace {

void DrawSeed(Tables& t, int swapRange) {
    t.CellValue = {};
    for (int i = 1; i <= 9; ++i) t.CellValue[i][i] = i;
    ReseedRandom(t);
    for (int i = 1; i <= 9; ++i) {
        const int r = RandomBelow(t, swapRange) + 1;
        std::swap(t.CellValue[r][r], t.CellValue[i][i]);
    }
    auto drawBeside = [&t](int x, int y, int a, int b) {
        int d = 0;
        do {
            d = RandomBelow(t, 9) + 1;
        } while (d == a || d == b);
        t.CellValue[x][y] = d;
    };
    drawBeside(6, 3, t.CellValue[6][6], t.CellValue[3][3]);
    drawBeside(8, 6, t.CellValue[8][8], t.CellValue[6][6]);
}

// Digit d stands in the unit or is open in one of its empty cells.
bool HasPlace(const Board& t, const UnitCells& u, int d) {
    for (int k = 1; k <= 9; ++k) {
        const int v = t.CellValue[u.xs[k]][u.ys[k]];
        if (v == d || (v == 0 && t.BaseBlockMap[d][u.xs[k]][u.ys[k]] == 0)) return true;
    }
    return false;
}

bool AllBlocked(const Board& t, int x, int y) {
    for (int d = 1; d <= 9; ++d) {
        if (t.BaseBlockMap[d][x][y] == 0) return false;
    }
    return true;
}

}  // namespace

// Every seed has at least two completions, so the search ends with two or
// more solutions unless it reaches its placement limit.
void BuildSeedGrid(Tables& t, int swapRange) {
    do {
        DrawSeed(t, swapRange);
    } while (SearchSolutionsOffscreen(t, SearchLimit::Limited).result != SearchSeveral);
}

void FindDeadEnd(Board& t) {
    t.ReasonCode = ReasonNone;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] == 0 && AllBlocked(t, x, y)) t.ReasonCode = ReasonAllBlocked;
        }
    }
    for (int d = 1; d <= 9; ++d) {
        for (int i = 1; i <= 9; ++i) {
            if (!HasPlace(t, ColumnUnit(i), d)) t.ReasonCode = ReasonColumnNoPlace;
        }
        for (int i = 1; i <= 9; ++i) {
            if (!HasPlace(t, RowUnit(i), d)) t.ReasonCode = ReasonRowNoPlace;
        }
        for (int i = 1; i <= 9; ++i) {
            if (!HasPlace(t, BoxUnit(i), d)) t.ReasonCode = ReasonBoxNoPlace;
        }
    }
}

}  // namespace kz
