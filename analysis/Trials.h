// Trial placement: a candidate is written into its cell, the basic rule and the
// determined moves do their work, and a contradiction rules the candidate out.
// Both routines try every open candidate of every empty cell (columns outer,
// rows inner, digits inner), each from the same starting state, and record
// what they rule out in WazaBlockMap with WazaRank. The board is left as it
// was; nothing is allocated per trial.
#pragma once

#include "model/Board.h"

namespace kz {

// Tests each trial with CheckTrialContradiction. The trial board keeps the
// box-line blocks and, at WazaRank 4 and 5, the technique blocks of the ranks
// from 3 up to the one below; BaseBlockMap is restored afterwards.
void TrialPlacement(Board& t);

// r = 6: plays one pass of the trial's determined moves, r = 7 two passes,
// then (with the high sensitivity) applies pointing and claiming, and tests the
// board with CheckBoardContradiction when a move or a claiming block appeared.
// Leaves BaseBlockMap as it was plus every WazaBlockMap entry, the box-line
// blocks included.
void DeepTrial(Board& t, int r, bool highSensitivity);

}  // namespace kz
