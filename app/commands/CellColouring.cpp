/*
 * Maps dialog items to digits and marks, and lets Hyouji rebuild CheckMark from the choices and
 * the open candidates of the empty cells.
 */
#include "app/commands/CellColouring.h"

#include <array>

namespace kz {
namespace {

int CandidateCount(const Tables& t, int x, int y) {
    int n = 0;
    for (int d = 1; d <= 9; ++d) n += t.BaseBlockMap[d][x][y] == 0;
    return n;
}

}  // namespace

int ColourDigitOfItem(int item) {
    static constexpr std::array<int, 9> digits{1, 4, 7, 2, 5, 8, 3, 6, 9};
    return item >= 0 && item < 9 ? digits[static_cast<std::size_t>(item)] : 0;
}

int ColourOfItem(int item) {
    static constexpr std::array<int, 5> marks{1, 2, 0, 3, 4};
    return item >= 0 && item < 5 ? marks[static_cast<std::size_t>(item)] : 0;
}

int BothColourOfItem(int item) {
    return item >= 0 && item < 4 ? item + 1 : 0;
}

void Hyouji(Tables& t, ColouringChoices& c) {
    // The order matters: digit 0 with colours 1, 2 and both 3 becomes 0, 2 and 0, and digit 0
    // never indexes the map.
    if (c.digit == 0) c.emptyColour = 0;
    if (c.emptyColour == 0 || c.bivalueColour == 0) c.bothColour = 0;
    // With neither colour chosen, the earlier marks stay.
    if (c.emptyColour <= 0 && c.bivalueColour <= 0) return;
    t.CheckMark = {};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] != 0) continue;
            if (c.emptyColour > 0 && t.BaseBlockMap[c.digit][x][y] == 0) {
                t.CheckMark[x][y] = c.emptyColour;
            }
            if (c.bivalueColour > 0 && CandidateCount(t, x, y) == 2) {
                // A mark already set here means the digit test also held, so that test must run
                // first.
                t.CheckMark[x][y] = t.CheckMark[x][y] != 0 ? c.bothColour : c.bivalueColour;
            }
        }
    }
}

}  // namespace kz
