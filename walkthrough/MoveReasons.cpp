/*
 * Finds the unit that forces a move and lists what closes the alternatives. ReasonFor counts the
 * digit's open places in the box, column and row, and ClosedPlaces then walks the chosen unit in
 * the same CellOf order, pairing each other empty cell with its block value.
 */
#include "walkthrough/MoveReasons.h"

#include "model/Cell.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

// Cell i (0..8) of a box, column or row, in the order the passes scan them.
Cell CellOf(SingleFound unit, int index, int i) {
    switch (unit) {
        case SingleFound::Box:
            // Box 6 with i = 5 gives x = 6 + 2 + 1 = 9 and y = 3 + 1 + 1 = 5.
            return {3 * ((index - 1) % 3) + i % 3 + 1, 3 * ((index - 1) / 3) + i / 3 + 1};
        case SingleFound::Column:
            return {index, i + 1};
        default:
            return {i + 1, index};
    }
}

int OpenPlaces(const OpenDigits& open, SingleFound unit, int index, int digit) {
    int places = 0;
    for (int i = 0; i < 9; ++i) {
        const Cell c = CellOf(unit, index, i);
        places += HasDigit(open[c.x][c.y], digit) ? 1 : 0;
    }
    return places;
}

}  // namespace

MoveReason ReasonFor(const OpenDigits& open, int x, int y, int digit) {
    const MoveReason units[] = {
        {SingleFound::Box, BoxNumber(x, y)}, {SingleFound::Column, x}, {SingleFound::Row, y}};
    for (const MoveReason& unit : units) {
        // The one place counted is not compared with (x, y), so the digit must be open there.
        if (OpenPlaces(open, unit.unit, unit.index, digit) == 1) return unit;
    }
    // Every listed move is a single of some pass, so the cell is the one left.
    return {SingleFound::Cell, 0};
}

std::vector<ClosedPlace> ClosedPlaces(const Board& board, const MoveReason& why, int x, int y,
                                      int digit) {
    std::vector<ClosedPlace> closed;
    if (why.unit == SingleFound::Cell) {
        for (int d = 1; d <= 9; ++d) {
            if (d != digit) closed.push_back({x, y, d, board.BaseBlockMap[d][x][y], {}, {}, {}});
        }
        return closed;
    }
    for (int i = 0; i < 9; ++i) {
        const Cell c = CellOf(why.unit, why.index, i);
        // Filled cells are left out: their own digit closes them, not a block.
        if ((c.x == x && c.y == y) || board.CellValue[c.x][c.y] != 0) continue;
        closed.push_back({c.x, c.y, digit, board.BaseBlockMap[digit][c.x][c.y], {}, {}, {}});
    }
    return closed;
}

}  // namespace kz
