#include "analysis/DeterminedMoves.h"

#include "analysis/Blocks.h"
#include "model/DigitBits.h"

#include <algorithm>
#include <utility>

namespace kz {
namespace {

// Open digits of every cell as a bit mask (bit d): the digits neither blocked
// there nor ruled out by a digit standing in the cell.
using OpenMasks = Grid<unsigned>;

OpenMasks OpenDigits(const Tables& t) {
    OpenMasks open{};
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                open[x][y] |= static_cast<unsigned>(t.BaseBlockMap[d][x][y] <= 0) << d;
            }
        }
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] > 0) open[x][y] = 0;
        }
    }
    return open;
}

void Append(Tables& t, int d, int x, int y, int kind) {
    if (t.FixedMoveCount >= FixedMoveCapacity) return;
    const int i = ++t.FixedMoveCount;
    t.FixedMoveValue[i] = d;
    t.FixedMoveX[i] = x;
    t.FixedMoveY[i] = y;
    t.FixedMoveKind[i] = kind;
}

struct Cell {
    int x = 0;
    int y = 0;
};

// A unit's nine cells in its walking order.
using Unit = std::array<Cell, 9>;

// Appends, digit by digit, every digit open in exactly one cell of the unit;
// returns the unit's filled-cell count.
template <class KindOf>
int FindInUnit(Tables& t, const OpenMasks& open, const Unit& unit, KindOf kindOf) {
    int filled = 0;
    unsigned once = 0, twice = 0;
    for (const Cell c : unit) {
        filled += t.CellValue[c.x][c.y] > 0;
        const unsigned m = open[c.x][c.y];
        twice |= once & m;
        once |= m;
    }
    const int kind = kindOf(filled);
    for (unsigned singles = once & ~twice; singles != 0; singles &= singles - 1) {
        const int d = LowestDigit(singles);
        for (const Cell c : unit) {
            if (HasDigit(open[c.x][c.y], d)) {
                Append(t, d, c.x, c.y, kind);
                break;
            }
        }
    }
    return filled;
}

constexpr Unit BoxCells(int bx, int by) {
    Unit u;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            u[static_cast<std::size_t>(3 * j + i)] = {3 * bx + i + 1, 3 * by + j + 1};
    return u;
}

constexpr Unit ColumnCells(int x) {
    Unit u;
    for (int k = 0; k < 9; ++k) u[static_cast<std::size_t>(k)] = {x, k + 1};
    return u;
}

constexpr Unit RowCells(int y) {
    Unit u;
    for (int k = 0; k < 9; ++k) u[static_cast<std::size_t>(k)] = {k + 1, y};
    return u;
}

// The 27 units in the order the passes walk them: boxes with the column band
// outermost (1, 4, 7, 2, 5, 8, 3, 6, 9), columns 1..9, rows 1..9.
constexpr std::array<Unit, 27> AllUnits() {
    std::array<Unit, 27> units{};
    for (int bx = 0; bx < 3; ++bx)
        for (int by = 0; by < 3; ++by)
            units[static_cast<std::size_t>(3 * bx + by)] = BoxCells(bx, by);
    for (int k = 1; k <= 9; ++k) {
        units[static_cast<std::size_t>(8 + k)] = ColumnCells(k);
        units[static_cast<std::size_t>(17 + k)] = RowCells(k);
    }
    return units;
}

constexpr std::array<Unit, 27> Units = AllUnits();

bool SameCell(const Tables& t, int i, int j) {
    return t.FixedMoveX[i] == t.FixedMoveX[j] && t.FixedMoveY[i] == t.FixedMoveY[j];
}

void SwapEntries(Tables& t, int i, int j) {
    std::swap(t.FixedMoveValue[i], t.FixedMoveValue[j]);
    std::swap(t.FixedMoveX[i], t.FixedMoveX[j]);
    std::swap(t.FixedMoveY[i], t.FixedMoveY[j]);
    std::swap(t.FixedMoveKind[i], t.FixedMoveKind[j]);
}

void CopyEntry(Tables& t, int from, int to) {
    t.FixedMoveValue[to] = t.FixedMoveValue[from];
    t.FixedMoveX[to] = t.FixedMoveX[from];
    t.FixedMoveY[to] = t.FixedMoveY[from];
    t.FixedMoveKind[to] = t.FixedMoveKind[from];
}

void ClearEntry(Tables& t, int i) {
    t.FixedMoveValue[i] = 0;
    t.FixedMoveX[i] = 0;
    t.FixedMoveY[i] = 0;
    t.FixedMoveKind[i] = 0;
}

void EmptyList(Tables& t) {
    t.FixedMoveCount = 0;
    t.FixedMoveX[1] = 0;
}

void MergeSameCells(Tables& t) {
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
bool DropHardMoves(Tables& t) {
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

void CompactAndLeadWithEasiest(Tables& t) {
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

void FindDeterminedMoves(Tables& t) {
    for (int i = 1; i <= FixedMoveCapacity; ++i) t.FixedMoveValue[i] = 0;
    t.FixedMoveCount = 0;
    const OpenMasks open = OpenDigits(t);
    std::array<int, 10> boxFilled{}, columnFilled{}, rowFilled{};
    for (std::size_t u = 0; u < 9; ++u) {
        const Cell first = Units[u][0];
        boxFilled[static_cast<std::size_t>(BoxNumber(first.x, first.y))] =
            FindInUnit(t, open, Units[u], [](int filled) { return filled == 8 ? 101 : 201; });
    }
    for (int k = 1; k <= 9; ++k) {
        columnFilled[k] = FindInUnit(t, open, Units[static_cast<std::size_t>(8 + k)], LineMoveKind);
    }
    for (int k = 1; k <= 9; ++k) {
        rowFilled[k] = FindInUnit(t, open, Units[static_cast<std::size_t>(17 + k)], LineMoveKind);
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const unsigned m = open[x][y];
            if (t.CellValue[x][y] != 0 || DigitCount(m) != 1) continue;
            const int busiest = std::max({boxFilled[static_cast<std::size_t>(BoxNumber(x, y))],
                                          columnFilled[x], rowFilled[y]});
            Append(t, LowestDigit(m), x, y, CellMoveKind(busiest));
        }
    }
}

void TidyDeterminedMoves(Tables& t, TidyMode mode) {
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
