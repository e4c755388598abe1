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

// CheckDeadEnd on the digits BaseBlockMap leaves open: ReasonCode 0 when the
// board shows no dead end, else 11 or 31..33.
void FindDeadEnd(Board& t);

}  // namespace kz
