#include "analysis/DeterminedMoves.h"

#include <algorithm>
#include <utility>

namespace kz {
namespace {

bool Closed(const Tables& t, int d, int x, int y) {
    return t.BaseBlockMap[d][x][y] > 0 || t.CellValue[x][y] > 0;
}

void Append(Tables& t, int d, int x, int y, int kind) {
    if (t.FixedMoveCount >= FixedMoveCapacity) return;
    const int i = ++t.FixedMoveCount;
    t.FixedMoveValue[i] = d;
    t.FixedMoveX[i] = x;
    t.FixedMoveY[i] = y;
    t.FixedMoveKind[i] = kind;
}

// Filled-cell counts of every unit, kept by the unit passes for the cell pass.
struct UnitCounts {
    std::array<int, 10> box{};  // by box number
    std::array<int, 10> column{};
    std::array<int, 10> row{};
};

void FindInBoxes(Tables& t, UnitCounts& counts) {
    for (int bx = 0; bx < 3; ++bx) {
        for (int by = 0; by < 3; ++by) {
            const int x0 = 3 * bx, y0 = 3 * by;
            int filled = 0;
            for (int j = 1; j <= 3; ++j)
                for (int i = 1; i <= 3; ++i) filled += t.CellValue[x0 + i][y0 + j] > 0;
            counts.box[3 * by + bx + 1] = filled;
            for (int d = 1; d <= 9; ++d) {
                int closed = 0, openX = 0, openY = 0;
                for (int j = 1; j <= 3; ++j) {
                    for (int i = 1; i <= 3; ++i) {
                        if (Closed(t, d, x0 + i, y0 + j)) {
                            ++closed;
                        } else {
                            openX = x0 + i;
                            openY = y0 + j;
                        }
                    }
                }
                if (closed == 8) Append(t, d, openX, openY, filled == 8 ? 101 : 201);
            }
        }
    }
}

// Walks one line; cell(k) gives the k-th cell (1..9) of the line.
template <class CellOf>
int FindInLine(Tables& t, CellOf cell) {
    int filled = 0;
    for (int k = 1; k <= 9; ++k) {
        const auto [x, y] = cell(k);
        filled += t.CellValue[x][y] > 0;
    }
    for (int d = 1; d <= 9; ++d) {
        int closed = 0, open = 0;
        for (int k = 1; k <= 9; ++k) {
            const auto [x, y] = cell(k);
            if (Closed(t, d, x, y)) {
                ++closed;
            } else {
                open = k;
            }
        }
        if (closed == 8) {
            const auto [x, y] = cell(open);
            Append(t, d, x, y, LineMoveKind(filled));
        }
    }
    return filled;
}

void FindInCells(Tables& t, const UnitCounts& counts) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] != 0) continue;
            int blocked = 0, open = 0;
            for (int d = 1; d <= 9; ++d) {
                if (t.BaseBlockMap[d][x][y] >= 1) {
                    ++blocked;
                } else {
                    open = d;
                }
            }
            if (blocked != 8) continue;
            const int m = std::max({counts.box[3 * ((y - 1) / 3) + (x - 1) / 3 + 1],
                                    counts.column[x], counts.row[y]});
            Append(t, open, x, y, CellMoveKind(m));
        }
    }
}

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
        case 8: return 102;
        case 7: return 252;
        case 6: return 302;
        case 5: return 332;
        case 4: return 342;
        default: return filled <= 3 ? 372 : 102;
    }
}

int CellMoveKind(int m) {
    switch (m) {
        case 7: return 253;
        case 6: return 303;
        case 5: return 333;
        case 4: return 343;
        case 3: return 373;
        default: return 102;
    }
}

void FindDeterminedMoves(Tables& t) {
    for (int i = 1; i <= FixedMoveCapacity; ++i) t.FixedMoveValue[i] = 0;
    t.FixedMoveCount = 0;
    UnitCounts counts;
    FindInBoxes(t, counts);
    for (int x = 1; x <= 9; ++x) {
        counts.column[x] = FindInLine(t, [x](int k) { return std::pair{x, k}; });
    }
    for (int y = 1; y <= 9; ++y) {
        counts.row[y] = FindInLine(t, [y](int k) { return std::pair{k, y}; });
    }
    FindInCells(t, counts);
}

void TidyDeterminedMoves(Tables& t, int mode) {
    if (t.FixedMoveCount == 0) return;
    MergeSameCells(t);
    if (mode == 2 && !DropHardMoves(t)) {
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
