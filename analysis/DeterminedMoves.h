// Determined moves: cells whose digit follows directly from the current blocks
// (hidden singles of boxes and lines, naked singles), graded by kind code.
#pragma once

#include "analysis/Singles.h"
#include "model/Board.h"

namespace kz {

// Kind that marks an entry as deleted inside TidyDeterminedMoves.
inline constexpr int DeletedMoveKind = 999;

// Rebuilds the determined-move list from CellValue and BaseBlockMap: boxes,
// columns, rows, then cells. Stops appending once the list is full.
void FindDeterminedMoves(Board& t);

// The same from the open digits of every cell as OpenDigitsOf(t) gives them,
// for callers that keep those masks already.
void FindDeterminedMoves(Board& t, const Grid<unsigned>& open);

// Writes the singles into the determined-move list, each with its kind.
void ListDeterminedMoves(Board& t, const Singles& singles);

// Whether the last FindDeterminedMoves listed any move.
inline bool MovesFound(const Board& t) {
    return t.FixedMoveValue[1] != 0;
}

// How TidyDeterminedMoves tidies the list. Merge: merges the entries of one
// cell and puts the easiest move first. EasyOnly: the same after dropping
// every move of kind above 300.
enum class TidyMode {
    Merge = 1,
    EasyOnly = 2,
};

void TidyDeterminedMoves(Board& t, TidyMode mode);

// Kind of a hidden single in a column or row with `filled` filled cells.
int LineMoveKind(int filled);

// Kind of a naked single whose busiest unit has m filled cells.
int CellMoveKind(int m);

}  // namespace kz
