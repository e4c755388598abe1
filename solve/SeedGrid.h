// The random complete grids the generators start from, and the dead-end test
// that their hill climbing uses to drop hopeless candidates early.
#pragma once

#include "model/Tables.h"

namespace kz {

// Leaves a random complete grid in CellValue: a shuffled diagonal plus two
// extra digits, completed by the limited exhaustive search, which takes the
// second grid it finds (drawn again when the search gives up). The swap
// partner of each diagonal digit is drawn from 1..swapRange. Reseeds first.
void BuildSeedGrid(Tables& t, int swapRange);

// Sets ReasonCode to 0 when the board shows no dead end, else to the code of
// the last one found: 11 an empty cell with every digit blocked in
// BaseBlockMap; 31, 32, 33 a digit that neither stands in some column, row or
// box nor is open in an empty cell of it. Cells are scanned first, then each
// digit's columns, rows and boxes.
void FindDeadEnd(Board& t);

}  // namespace kz
