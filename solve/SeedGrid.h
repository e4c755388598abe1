// The random complete grids the generators start from.
#pragma once

#include "model/Board.h"
#include "model/Random.h"

namespace kz {

// Leaves a random complete grid in CellValue: a shuffled diagonal plus two
// extra digits, completed by the limited exhaustive search, which takes the
// second grid it finds (drawn again when the search gives up). The swap
// partner of each diagonal digit is drawn from 1..swapRange. Reseeds first.
void BuildSeedGrid(Board& t, RandomSource& random, int swapRange);

}  // namespace kz
