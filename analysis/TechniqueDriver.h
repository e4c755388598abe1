// The technique driver: the easiest way forward on the current board. It
// rebuilds the basic blocks and lists the determined moves; in the technique
// block mode it then applies the ranks 2..7 in turn until a move appears,
// leaving each block with the value of the rank that made it.
#pragma once

#include "analysis/TechniqueOptions.h"
#include "model/Board.h"

namespace kz {

// Rank reached when no rank up to 7 finds a move on a board that is not full.
inline constexpr int RankNoProgress = 8;

// Reads CellValue; writes BaseBlockMap, WazaBlockMap, the determined-move
// list, WazaRank (the rank it stopped at) and raises MaxWazaRank. Changes
// nothing in the manual block mode.
void RunTechniques(Board& t, const TechniqueOptions& options);

// The techniques of rank 3..7 as the driver applies them at WazaRank: the
// rank's searches and trials, their entries merged into BaseBlockMap. Rank 3
// clears WazaBlockMap first.
void ApplyTechniqueRank(Board& t, int rank, bool highSensitivity);

// BaseBlockMap and WazaBlockMap as the driver has them when it enters rank
// 2..7: the basic blocks, pointing from rank 3 on, and ranks 3 to rank - 1,
// each at its own WazaRank. WazaBlockMap is assumed clear when rank 3 is not
// run.
void RebuildBelowRank(Board& t, int rank, bool highSensitivity);

}  // namespace kz
