/*
 * Turns the singles found in the open digits into the board's numbered move list and grades each
 * by how full its unit is, a lower kind meaning an easier move. Finding and listing rebuild the
 * list from entry 1; tidying then works on that list in place, so it has to come afterwards.
 * Within tidying, an entry is first only marked with DeletedMoveKind, and a last pass closes the
 * gaps and brings the easiest move to the front.
 */
#include "analysis/DeterminedMoves.h"

#include "analysis/Singles.h"
#include "analysis/TrialBoard.h"
#include "model/DigitBits.h"

#include <algorithm>
#include <utility>

namespace kz {
namespace {

// The filled cells of every unit: columns and rows by number, boxes by box
// number.
struct FilledCounts {
    std::array<int, 10> columns{};
    std::array<int, 10> rows{};
    std::array<int, 10> boxes{};
};

FilledCounts CountFilled(const Board& t) {
    FilledCounts filled;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const int f = t.CellValue[x][y] > 0 ? 1 : 0;
            filled.columns[x] += f;
            filled.rows[y] += f;
            filled.boxes[BoxNumber(x, y)] += f;
        }
    }
    return filled;
}

// The unit that revealed the single decides the kind. A hidden single in a box with 8 filled cells
// gets 101, in any emptier box 201; a naked single is graded by the fullest of its three units, so
// box 4, column 6, row 5 gives CellMoveKind(6) = 303.
int KindOf(const Single& s, const FilledCounts& filled) {
    const int box = filled.boxes[BoxNumber(s.x, s.y)];
    switch (s.found) {
        case SingleFound::Box:
            return box == 8 ? 101 : 201;
        case SingleFound::Column:
            return LineMoveKind(filled.columns[s.x]);
        case SingleFound::Row:
            return LineMoveKind(filled.rows[s.y]);
        case SingleFound::Cell:
            return CellMoveKind(std::max({box, filled.columns[s.x], filled.rows[s.y]}));
    }
    return 0;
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

// The earlier entry survives with its own digit and the lower of the two kinds: kinds 332 and 253
// for one cell leave 253 in the first and mark the second as deleted.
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
        // Entries marked by the merge carry 999, so they fail this test too and don't count as
        // left.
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
        // k never runs ahead of i, so a copy only overwrites an entry that has already been
        // handled.
        if (k != i) CopyEntry(t, i, k);
    }
    // One pass of swaps puts the lowest kind first but doesn't sort the rest: 252, 102, 201
    // becomes 102, 252, 201. Among equal kinds no swap happens.
    for (int i = 2; i <= k; ++i) {
        if (t.FixedMoveKind[i] < t.FixedMoveKind[1]) SwapEntries(t, 1, i);
    }
    // Slots behind the new end still hold moves that were copied forward or deleted.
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
    Singles singles;
    FindSingles(open, singles);
    ListDeterminedMoves(t, singles);
}

void ListDeterminedMoves(Board& t, const Singles& singles) {
    // MovesFound reads only the digit of entry 1, so the digits must be cleared even when there
    // are no singles.
    for (int i = 1; i <= FixedMoveCapacity; ++i) t.FixedMoveValue[i] = 0;
    t.FixedMoveCount = singles.count;
    if (singles.count == 0) return;
    const FilledCounts filled = CountFilled(t);
    for (int i = 1; i <= singles.count; ++i) {
        // The singles count from 0, the move list from 1.
        const Single& s = singles.items[static_cast<std::size_t>(i - 1)];
        t.FixedMoveValue[i] = s.digit;
        t.FixedMoveX[i] = s.x;
        t.FixedMoveY[i] = s.y;
        t.FixedMoveKind[i] = KindOf(s, filled);
    }
}

void TidyDeterminedMoves(Board& t, TidyMode mode) {
    if (t.FixedMoveCount == 0) return;
    MergeSameCells(t);
    // Merging has already run, so a cell listed as 302 and 201 is judged by 201 and stays.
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
