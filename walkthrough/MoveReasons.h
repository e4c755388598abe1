// Why a determined move is forced, read from the open digits the driver left.
#pragma once

#include <vector>

#include "walkthrough/Walkthrough.h"

namespace kz {

// The first of the move's box, column, row and cell, in the order the
// determined-move passes look, that leaves the move as the only open place
// for its digit or as the cell's only open digit.
MoveReason ReasonFor(const OpenDigits& open, int x, int y, int digit);

// What closes every other place of the reason's unit, or every other digit of
// the cell, with the block values of `board`; no items yet.
std::vector<ClosedPlace> ClosedPlaces(const Board& board, const MoveReason& why, int x, int y,
                                      int digit);

}  // namespace kz
