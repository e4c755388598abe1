// The technique driver: the easiest way forward on the current board. It
// rebuilds the basic blocks and lists the determined moves; in the technique
// block mode it then applies the ranks 2..7 in turn until a move appears,
// leaving each block with the value of the rank that made it.
#pragma once

#include "model/Tables.h"

namespace kz {

// Block modes (BlockMode).
inline constexpr int BlockModeNone = 0;
inline constexpr int BlockModeBasic = 1;
inline constexpr int BlockModeTechnique = 2;
inline constexpr int BlockModeManual = 3;

// Rank reached when no rank up to 7 finds a move on a board that is not full.
inline constexpr int RankNoProgress = 8;

// Reads BlockMode, AnswerMode and CellValue; writes BaseBlockMap, WazaBlockMap,
// the determined-move list, WazaRank (the rank it stopped at) and raises
// MaxWazaRank. Changes nothing in the manual block mode.
void RunTechniques(Tables& t);

}  // namespace kz
