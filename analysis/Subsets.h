// Subsets ("国同盟") of three or four cells in one unit. Naked: n cells whose
// candidates together are exactly n digits; those digits are ruled out of the
// unit's other cells. Hidden ("裏"): n digits that together fit only n cells;
// every other digit is ruled out of those cells. Only the first subset of a
// unit in search order is used. Eliminations go to WazaBlockMap with WazaRank.
#pragma once

#include <optional>

#include "analysis/TechniqueExplanation.h"
#include "analysis/Units.h"
#include "model/Board.h"
#include "model/Cell.h"

namespace kz {

// n is 3 or 4. On a find: flags 0 for the subset's digits, 1 for the others.
std::optional<DigitFlags> FindNakedSubset(Board& t, int n, const UnitCoords& xs,
                                          const UnitCoords& ys);
std::optional<DigitFlags> FindHiddenSubset(Board& t, int n, const UnitCoords& xs,
                                           const UnitCoords& ys);

// The unit search on rows 1..9, columns 1..9, then boxes 1..9.
void SearchNakedSubsets(Board& t, int n);
void SearchHiddenSubsets(Board& t, int n);

// Which subset of the cell's row, column or box (in that order) rules the
// block's digit out of its cell at the current WazaRank: code 41, 42, 43 or 0. Clears the cell's
// own WazaBlockMap entry for the digit first and, like the searches, records the eliminations of
// every subset it finds.
TechniqueExplanation ExplainNakedSubset(Board& t, CellDigit block, int n);
TechniqueExplanation ExplainHiddenSubset(Board& t, CellDigit block, int n);

}  // namespace kz
