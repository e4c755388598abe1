// Fish: for one digit, k base lines whose open cells all lie on the same k
// crossing lines (the cover positions) rule the digit out of every other cell
// of those crossing lines. SwordFish (k = 3), JellyFish (k = 4) and a finned
// SwordFish: two base lines plus a fin line whose extra cells share one box.
// Each search runs with columns as base lines, then rows, digits 1..9, and
// records its eliminations in WazaBlockMap with WazaRank.
#pragma once

#include "analysis/TechniqueExplanation.h"
#include "model/Board.h"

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

// Whether the first fish of digit d in orientation b (FishColumns or
// FishRows) rules d out of (x, y): code 51 (columns), 52 (rows) or 0. They
// only read the maps.
TechniqueExplanation ExplainSwordFish(const Board& t, int x, int y, int d, int b);
TechniqueExplanation ExplainJellyFish(const Board& t, int x, int y, int d, int b);

// Whether the first finned combination that concerns (x, y) targets it: code
// 53 (columns), 54 (rows) or 0.
TechniqueExplanation ExplainFinSwordFish(const Board& t, int x, int y, int d, int b);

}  // namespace kz
