// Board facts shared by the chain searches and the B/B plot: candidates, boxes,
// the 27 neighbour positions of a cell, pair codes and the start-cell order.
#pragma once

#include "model/Board.h"
#include "model/Cell.h"
#include "model/DigitBits.h"

namespace kz {

inline int CellCode(int x, int y) {
    return 9 * y + x;
}

inline bool IsChainCandidate(const Board& t, int d, int x, int y) {
    return t.CellValue[x][y] == 0 && t.BaseBlockMap[d][x][y] == 0;
}

enum class UnitOfLink { Row, Column, Box };

inline UnitOfLink UnitOfPosition(int position) {
    if (position <= 9) return UnitOfLink::Row;
    return position <= 18 ? UnitOfLink::Column : UnitOfLink::Box;
}

// Neighbour position 1..27 of (x, y): its row left to right, its column top to
// bottom, its box in reading order.
inline Cell NeighbourAt(int x, int y, int position) {
    if (position <= 9) return {position, y};
    if (position <= 18) return {x, position - 9};
    const int i = position - 19;
    return {3 * ((x - 1) / 3) + i % 3 + 1, 3 * ((y - 1) / 3) + i / 3 + 1};
}

inline bool SeeEachOther(int x1, int y1, int x2, int y2) {
    return x1 == x2 || y1 == y2 || BoxNumber(x1, y1) == BoxNumber(x2, y2);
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

// The i-th start cell (i = 0..80) of the scan that begins at (x0, y0) and runs in
// reading order, wrapping from (9, 9) to (1, 1).
inline Cell ScanCell(int x0, int y0, int i) {
    const int index = ((y0 - 1) * 9 + (x0 - 1) + i) % 81;
    return {index % 9 + 1, index / 9 + 1};
}

// The cell code raised by 81 below the scan's first code, so that codes grow
// along the scan.
inline int ScanRank(int code, int firstCode) {
    return code < firstCode ? code + 81 : code;
}

}  // namespace kz
