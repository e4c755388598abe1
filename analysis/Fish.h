// Fish: for one digit, k base lines whose open cells all lie on the same k
// crossing lines (the cover positions) rule the digit out of every other cell
// of those crossing lines. SwordFish (k = 3), JellyFish (k = 4) and a finned
// SwordFish: two base lines plus a fin line whose extra cells share one box.
// Each search runs with columns as base lines, then rows, digits 1..9, and
// records its eliminations in WazaBlockMap with WazaRank.
#pragma once

#include "analysis/TechniqueExplanation.h"
#include "model/Board.h"
#include "model/Cell.h"

namespace kz {

// Base-line orientation of the explanation queries.
inline constexpr int FishRows = 0;
inline constexpr int FishColumns = 1;

// The first SwordFish of each digit and orientation rules out.
void SearchSwordFish(Board& t);

// The first four-line candidate of each digit and orientation rules out, if
// each of its cover positions is open in at least two of its base lines.
void SearchJellyFish(Board& t);

// Every finned SwordFish rules out.
void SearchFinSwordFish(Board& t);

// The three searches in turn. What they rule out only goes to WazaBlockMap,
// which none of them reads, so the open places are read once for all three.
void SearchFish(Board& t);

// Whether the first fish of the block's digit in orientation b (FishColumns
// or FishRows) rules it out of the block's cell: code 51 (columns), 52 (rows) or 0. They
// only read the maps.
TechniqueExplanation ExplainSwordFish(const Board& t, CellDigit block, int b);
TechniqueExplanation ExplainJellyFish(const Board& t, CellDigit block, int b);

// Whether the first finned combination that concerns the block's cell
// targets it: code
// 53 (columns), 54 (rows) or 0.
TechniqueExplanation ExplainFinSwordFish(const Board& t, CellDigit block, int b);

}  // namespace kz
