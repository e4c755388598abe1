/*
 * Detects digits repeated within a unit, and bands or stacks with two empty lines. For a Board,
 * repeats are found by comparing each filled cell with its peers, which lets the code count the
 * offenders and name one; for CellDigits, a single pass over unit masks gives only a verdict. The
 * sparse test is written once, on CellDigits, and the Board overload converts and forwards to it.
 */
#include "solve/BoardDefects.h"

#include "analysis/Blocks.h"
#include "model/DigitBits.h"
#include "solve/SearchResult.h"

namespace kz {
namespace {

// Whether the digit of the filled cell (x, y) stands in another cell of its
// column, row or box.
bool DigitRepeated(const Board& t, int x, int y) {
    // Must not be 0, since empty cells would match one another; callers test the cell first.
    const int d = t.CellValue[x][y];
    for (int k = 1; k <= 9; ++k) {
        if (k != x && t.CellValue[k][y] == d) return true;
        if (k != y && t.CellValue[x][k] == d) return true;
    }
    const BoxCoords box = BoxOfCell(x, y);
    for (int j = 3 * box.by - 2; j <= 3 * box.by; ++j) {
        for (int i = 3 * box.bx - 2; i <= 3 * box.bx; ++i) {
            if ((i != x || j != y) && t.CellValue[i][j] == d) return true;
        }
    }
    return false;
}

}  // namespace

bool HasSparseBandOrStack(const Board& t) {
    return HasSparseBandOrStack(ReadCellDigits(t));
}

int CountRepeatedDigits(const Board& t, Cell& last) {
    int count = 0;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            if (t.CellValue[x][y] > 0 && DigitRepeated(t, x, y)) {
                // A pair counts from both sides: if two 5s in one row are the only repeat, the
                // count is 2 and `last` is the right-hand one.
                last = {x, y};
                ++count;
            }
        }
    }
    return count;
}

int GivensDefectCode(const Board& t, Cell& repeated) {
    int code = HasSparseBandOrStack(t) ? SearchTooFewGivens : SearchUnique;
    if (CountRepeatedDigits(t, repeated) > 0) code += SearchRuleViolation;
    return code;
}

// Two empty lines in one band or stack can be swapped in any solution to give a different one, so
// such givens never have exactly one solution.
bool HasSparseBandOrStack(const CellDigits& cells) {
    unsigned filledRows = 0;  // bit r: row r holds a digit
    unsigned filledColumns = 0;
    for (std::size_t row = 0; row < 9; ++row) {
        unsigned inRow = 0;  // bit c: the row's cell in column c holds a digit
        for (std::size_t column = 0; column < 9; ++column) {
            // For an empty cell 0 - 1u wraps to the largest unsigned value, so one comparison
            // accepts exactly 1 to 9.
            inRow |= static_cast<unsigned>(cells[9 * row + column] - 1u < 9u) << column;
        }
        filledColumns |= inRow;
        filledRows |= static_cast<unsigned>(inRow != 0) << row;
    }
    bool sparse = false;
    for (int first = 0; first < 9; first += 3) {
        // The 7u drops the ones the complement sets above the band: with only rows 1 and 2 of the
        // first band empty, 6 is left, two bits.
        const unsigned emptyRows = ~filledRows >> first & 7u;
        const unsigned emptyColumns = ~filledColumns >> first & 7u;
        sparse = sparse || DigitCount(emptyRows) >= 2 || DigitCount(emptyColumns) >= 2;
    }
    return sparse;
}

int GivensDefectCode(const CellDigits& cells) {
    std::array<unsigned, 9> columns{};
    std::array<unsigned, 9> boxes{};
    // Without a branch per cell: an empty cell's bit is 0 and changes nothing.
    unsigned clashes = 0;
    for (std::size_t row = 0; row < 9; ++row) {
        unsigned inRow = 0;
        for (std::size_t column = 0; column < 9; ++column) {
            const int d = cells[9 * row + column];
            const unsigned bit = d >= 1 && d <= 9 ? DigitBit(d) : 0u;
            unsigned& box = boxes[row / 3 * 3 + column / 3];
            // Tested before the bit joins the masks, or every digit would clash with itself.
            clashes |= (inRow | columns[column] | box) & bit;
            inRow |= bit;
            columns[column] |= bit;
            box |= bit;
        }
    }
    return (HasSparseBandOrStack(cells) ? SearchTooFewGivens : SearchUnique) +
           (clashes != 0 ? SearchRuleViolation : 0);
}

bool HasClash(const Board& t) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] > 0 && DigitRepeated(t, x, y)) return true;
        }
    }
    return false;
}

}  // namespace kz
