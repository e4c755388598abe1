#include "analysis/DeterminedMoves.h"

#include "analysis/Blocks.h"
#include "analysis/TrialBoard.h"
#include "model/DigitBits.h"

#include <algorithm>
#include <utility>

namespace kz {
namespace {

void Append(Board& t, int d, int x, int y, int kind) {
    if (t.FixedMoveCount >= FixedMoveCapacity) return;
    const int i = ++t.FixedMoveCount;
    t.FixedMoveValue[i] = d;
    t.FixedMoveX[i] = x;
    t.FixedMoveY[i] = y;
    t.FixedMoveKind[i] = kind;
}

// Where the digits of a mask stand once and more than once among the cells seen.
struct Tally {
    unsigned once = 0;
    unsigned twice = 0;

    void See(unsigned digits) {
        twice |= once & digits;
        once |= digits;
    }
    unsigned Singles() const { return once & ~twice; }
};

// For every unit, the open digits seen once and twice and the filled cells:
// columns and rows by number, boxes by [box column][box row], 0-based.
struct UnitScan {
    std::array<Tally, 10> columns{};
    std::array<Tally, 10> rows{};
    std::array<std::array<Tally, 3>, 3> boxes{};
    std::array<int, 10> columnFilled{};
    std::array<int, 10> rowFilled{};
    std::array<std::array<int, 3>, 3> boxFilled{};
};

// Rows and boxes from the minirows (the three cells a row shares with a box),
// tallied for all rows at once: one lane per row, the columns of a box column
// walked in turn. Columns one by one, their cells side by side in memory.
UnitScan ScanUnits(const Board& t, const OpenDigits& open) {
    UnitScan scan;
    for (std::size_t bx = 0; bx < 3; ++bx) {
        std::array<unsigned, 10> once{};
        std::array<unsigned, 10> twice{};
        std::array<int, 10> filled{};
        for (std::size_t x = 3 * bx + 1; x <= 3 * bx + 3; ++x) {
            for (std::size_t y = 0; y < 10; ++y) {
                const unsigned m = open[x][y];
                twice[y] |= once[y] & m;
                once[y] |= m;
                filled[y] += t.CellValue[x][y] > 0;
            }
        }
        for (std::size_t y = 1; y <= 9; ++y) {
            Tally& row = scan.rows[y];
            row.twice |= (row.once & once[y]) | twice[y];
            row.once |= once[y];
            scan.rowFilled[y] += filled[y];
            Tally& box = scan.boxes[bx][(y - 1) / 3];
            box.twice |= (box.once & once[y]) | twice[y];
            box.once |= once[y];
            scan.boxFilled[bx][(y - 1) / 3] += filled[y];
        }
    }
    for (std::size_t x = 1; x <= 9; ++x) {
        Tally& column = scan.columns[x];
        for (std::size_t y = 1; y <= 9; ++y) {
            column.See(open[x][y]);
            scan.columnFilled[x] += t.CellValue[x][y] > 0;
        }
    }
    return scan;
}

// Appends, digit by digit, every digit open in exactly one cell of box
// (bx, by), 0-based; the cell is looked for row by row, left to right.
void FindInBox(Board& t, const OpenDigits& open, int bx, int by, unsigned singles, int kind) {
    for (; singles != 0; singles &= singles - 1) {
        const int d = LowestDigit(singles);
        bool found = false;
        for (int y = 3 * by + 1; y <= 3 * by + 3 && !found; ++y) {
            for (int x = 3 * bx + 1; x <= 3 * bx + 3 && !found; ++x) {
                found = HasDigit(open[x][y], d);
                if (found) Append(t, d, x, y, kind);
            }
        }
    }
}

void FindInColumn(Board& t, const OpenDigits& open, int x, unsigned singles, int kind) {
    for (; singles != 0; singles &= singles - 1) {
        const int d = LowestDigit(singles);
        int y = 1;
        while (!HasDigit(open[x][y], d)) ++y;
        Append(t, d, x, y, kind);
    }
}

void FindInRow(Board& t, const OpenDigits& open, int y, unsigned singles, int kind) {
    for (; singles != 0; singles &= singles - 1) {
        const int d = LowestDigit(singles);
        int x = 1;
        while (!HasDigit(open[x][y], d)) ++x;
        Append(t, d, x, y, kind);
    }
}

bool SameCell(const Board& t, int i, int j) {
    return t.FixedMoveX[i] == t.FixedMoveX[j] && t.FixedMoveY[i] == t.FixedMoveY[j];
}

void SwapEntries(Board& t, int i, int j) {
    std::swap(t.FixedMoveValue[i], t.FixedMoveValue[j]);
    std::swap(t.FixedMoveX[i], t.FixedMoveX[j]);
    std::swap(t.FixedMoveY[i], t.FixedMoveY[j]);
    std::swap(t.FixedMoveKind[i], t.FixedMoveKind[j]);
}

void CopyEntry(Board& t, int from, int to) {
    t.FixedMoveValue[to] = t.FixedMoveValue[from];
    t.FixedMoveX[to] = t.FixedMoveX[from];
    t.FixedMoveY[to] = t.FixedMoveY[from];
    t.FixedMoveKind[to] = t.FixedMoveKind[from];
}

void ClearEntry(Board& t, int i) {
    t.FixedMoveValue[i] = 0;
    t.FixedMoveX[i] = 0;
    t.FixedMoveY[i] = 0;
    t.FixedMoveKind[i] = 0;
}

void EmptyList(Board& t) {
    t.FixedMoveCount = 0;
    t.FixedMoveX[1] = 0;
}

void MergeSameCells(Board& t) {
    const int count = t.FixedMoveCount;
    for (int i = 1; i <= count - 1; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (!SameCell(t, i, j) || t.FixedMoveKind[i] == DeletedMoveKind) continue;
            t.FixedMoveKind[i] = std::min(t.FixedMoveKind[i], t.FixedMoveKind[j]);
            t.FixedMoveKind[j] = DeletedMoveKind;
        }
    }
}

// Drops every move above kind 300; false when none is left.
bool DropHardMoves(Board& t) {
    bool anyLeft = false;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        if (t.FixedMoveKind[i] > 300) {
            t.FixedMoveKind[i] = DeletedMoveKind;
            t.FixedMoveValue[i] = 0;
        } else {
            anyLeft = true;
        }
    }
    return anyLeft;
}

void CompactAndLeadWithEasiest(Board& t) {
    const int oldCount = t.FixedMoveCount;
    int k = 0;
    for (int i = 1; i <= oldCount; ++i) {
        if (t.FixedMoveKind[i] == DeletedMoveKind) continue;
        ++k;
        if (k != i) CopyEntry(t, i, k);
    }
    for (int i = 2; i <= k; ++i) {
        if (t.FixedMoveKind[i] < t.FixedMoveKind[1]) SwapEntries(t, 1, i);
    }
    for (int i = k + 1; i <= oldCount; ++i) ClearEntry(t, i);
    t.FixedMoveCount = k;
}

}  // namespace

int LineMoveKind(int filled) {
    switch (filled) {
        case 8:
            return 102;
        case 7:
            return 252;
        case 6:
            return 302;
        case 5:
            return 332;
        case 4:
            return 342;
        default:
            return filled <= 3 ? 372 : 102;
    }
}

int CellMoveKind(int m) {
    switch (m) {
        case 7:
            return 253;
        case 6:
            return 303;
        case 5:
            return 333;
        case 4:
            return 343;
        case 3:
            return 373;
        default:
            return 102;
    }
}

void FindDeterminedMoves(Board& t) {
    FindDeterminedMoves(t, OpenDigitsOf(t));
}

void FindDeterminedMoves(Board& t, const OpenDigits& open) {
    for (int i = 1; i <= FixedMoveCapacity; ++i) t.FixedMoveValue[i] = 0;
    t.FixedMoveCount = 0;
    const UnitScan scan = ScanUnits(t, open);
    for (std::size_t bx = 0; bx < 3; ++bx) {
        for (std::size_t by = 0; by < 3; ++by) {
            const int kind = scan.boxFilled[bx][by] == 8 ? 101 : 201;
            FindInBox(t, open, static_cast<int>(bx), static_cast<int>(by),
                      scan.boxes[bx][by].Singles(), kind);
        }
    }
    for (int x = 1; x <= 9; ++x) {
        FindInColumn(t, open, x, scan.columns[x].Singles(), LineMoveKind(scan.columnFilled[x]));
    }
    for (int y = 1; y <= 9; ++y) {
        FindInRow(t, open, y, scan.rows[y].Singles(), LineMoveKind(scan.rowFilled[y]));
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const unsigned m = open[x][y];
            if (t.CellValue[x][y] != 0 || DigitCount(m) != 1) continue;
            const auto bx = static_cast<std::size_t>((x - 1) / 3);
            const auto by = static_cast<std::size_t>((y - 1) / 3);
            const int busiest =
                std::max({scan.boxFilled[bx][by], scan.columnFilled[x], scan.rowFilled[y]});
            Append(t, LowestDigit(m), x, y, CellMoveKind(busiest));
        }
    }
}

void TidyDeterminedMoves(Board& t, TidyMode mode) {
    if (t.FixedMoveCount == 0) return;
    MergeSameCells(t);
    if (mode == TidyMode::EasyOnly && !DropHardMoves(t)) {
        EmptyList(t);
        return;
    }
    if (t.FixedMoveCount == 1) {
        if (t.FixedMoveKind[1] == DeletedMoveKind) EmptyList(t);
        return;
    }
    CompactAndLeadWithEasiest(t);
}

}  // namespace kz
