// The chart of the unit analysis dialog: which digits can still go into which
// cell of one row, column or box, with the counts per cell and per digit.
#pragma once

#include <array>

#include "app/window/DialogChoices.h"
#include "model/Cell.h"
#include "model/Tables.h"
#include "platform/Canvas.h"

namespace kz {

// The nine cells of unit `index` 1..9 of `kind` (1 row, 2 column, 3 box), box
// cells in reading order.
std::array<Cell, 9> UnitCells(int kind, int index);

// Unit position of the position group's item 0..8 (the items run down three columns).
int UnitIndexOfItem(int item);

// Draws the labels, the grid and, once a kind and an index are chosen, the
// squares and counts of the chosen unit on the dialog's canvas.
void DrawUnitChart(const Tables& t, UnitChoice unit, Canvas& canvas);

}  // namespace kz
