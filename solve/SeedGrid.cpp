#include "solve/SeedGrid.h"

#include <utility>

#include "solve/ExhaustiveSearch.h"

namespace kz {
namespace {

void DrawSeed(Board& t, RandomSource& random, int swapRange) {
    t.CellValue = {};
    for (int i = 1; i <= 9; ++i) t.CellValue[i][i] = i;
    ReseedRandom(random);
    for (int i = 1; i <= 9; ++i) {
        const int r = RandomBelow(random, swapRange) + 1;
        std::swap(t.CellValue[r][r], t.CellValue[i][i]);
    }
    auto drawBeside = [&t, &random](int x, int y, int a, int b) {
        int d = 0;
        do {
            d = RandomBelow(random, 9) + 1;
        } while (d == a || d == b);
        t.CellValue[x][y] = d;
    };
    drawBeside(6, 3, t.CellValue[6][6], t.CellValue[3][3]);
    drawBeside(8, 6, t.CellValue[8][8], t.CellValue[6][6]);
}

}  // namespace

// Every seed has at least two completions, so the search ends with two or
// more solutions unless it reaches its placement limit.
void BuildSeedGrid(Board& t, RandomSource& random, int swapRange) {
    do {
        DrawSeed(t, random, swapRange);
    } while (SearchSolutionsOffscreen(t, SearchLimit::Limited).result != SearchSeveral);
}

}  // namespace kz
