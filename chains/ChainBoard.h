// Board facts shared by the chain searches and the B/B plot: candidates, boxes,
// the 27 neighbour positions of a cell, pair codes and the start-cell order.
#pragma once

#include "model/Board.h"
#include "model/Cell.h"
#include "model/DigitBits.h"

namespace kz {

inline bool IsChainCandidate(const Board& t, int d, int x, int y) {
    return t.CellValue[x][y] == 0 && t.BaseBlockMap[d][x][y] == 0;
}

enum class UnitOfLink { Row, Column, Box };

inline UnitOfLink UnitOfPosition(int position) {
    if (position <= 9) return UnitOfLink::Row;
    return position <= 18 ? UnitOfLink::Column : UnitOfLink::Box;
}

// Neighbour position 1..27 of a cell: its row left to right, its column top to
// bottom, its box in reading order.
inline Cell NeighbourAt(Cell c, int position) {
    const auto [x, y] = c;
    if (position <= 9) return {position, y};
    if (position <= 18) return {x, position - 9};
    const int i = position - 19;
    return {3 * ((x - 1) / 3) + i % 3 + 1, 3 * ((y - 1) / 3) + i / 3 + 1};
}

inline bool SeeEachOther(Cell a, Cell b) {
    return a.x == b.x || a.y == b.y || BoxNumber(a.x, a.y) == BoxNumber(b.x, b.y);
}

// Per digit and unit: 0 for none or one candidate cell, 1 for exactly two (a
// strong link), 2 for three or more.
struct PairCodes {
    DigitMap<int> rowColBox{};  // [d][kind][index]: kind 1 row, 2 column, 3 box

    int Row(int d, int y) const { return rowColBox[d][1][y]; }
    int Column(int d, int x) const { return rowColBox[d][2][x]; }
    int Box(int d, int b) const { return rowColBox[d][3][b]; }
    // The code of the unit of (x, y) named by a neighbour position.
    int At(int d, int x, int y, int position) const;
};

PairCodes BuildPairCodes(const Board& t);

// The i-th start cell (i = 0..80) of the scan that begins at `first` and runs
// in reading order, wrapping from (9, 9) to (1, 1).
inline Cell ScanCell(Cell first, int i) {
    return CellAtCounterIndex((CounterIndex(first) + i) % 81);
}

// Where a cell comes in the scan that begins at `first`: its reading-order
// index, raised by 81 below the first cell's, so that it grows along the scan.
inline int ScanRank(Cell c, Cell first) {
    const int index = CounterIndex(c);
    return index < CounterIndex(first) ? index + 81 : index;
}

}  // namespace kz
