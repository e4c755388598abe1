// Trial engines of the generators. Like the driver's trials they try every
// open candidate and rule it out when the trial contradicts itself, but the
// trial board keeps every block found so far, each elimination is seen at once
// by the trials that follow, and they repeat at rising levels until a
// determined move appears:
//   level 1: each trial is tested as CheckTrialContradiction tests it;
//   level 2: level 1 again on the enlarged blocks, only when level 1 ruled
//            something out;
//   level 3: the trial's determined moves are played once and the board is
//            tested as CheckBoardContradiction tests it.
// Both read and write CellValue (restored), BaseBlockMap and WazaBlockMap,
// run at WazaRank 4 and leave it at 1. On return BaseBlockMap holds the map
// of the start plus the pointing blocks plus every recorded entry, and the
// determined-move list the moves of that board; a level that ruled something
// out is the last when the board then has moves.
#pragma once

#include "model/Board.h"

namespace kz {

// Levels 1 to 3; records level + 1 (2, 3 or 4) in WazaBlockMap.
void EliminationTrial(Board& t);

// Levels up to n (2 or 3); records level + 2 (3, 4 or 5). n = 1 only sets
// WazaRank to 1.
void GenerationTrial(Board& t, int n);

}  // namespace kz
