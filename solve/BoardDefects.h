// Defects of the digits on the board that the exhaustive search looks for
// before it searches: too few givens and digits repeated within a unit.
#pragma once

#include "model/Board.h"
#include "model/Cell.h"
#include "solve/SolutionCounter.h"

namespace kz {

// True when a band of three rows, or a stack of three columns, holds two or
// more lines without any digit.
bool HasSparseBandOrStack(const Board& t);
bool HasSparseBandOrStack(const CellDigits& cells);

// Number of filled cells whose digit stands again in the cell's column, row or
// box. `last` receives the last such cell met scanning the rows from top to
// bottom, each from left to right; it is left alone when there is none.
int CountRepeatedDigits(const Board& t, Cell& last);

// The search's code for the digits on entry: SearchTooFewGivens for a sparse
// band or stack, plus SearchRuleViolation for a repeated digit (`repeated` as
// for CountRepeatedDigits); SearchUnique when neither.
int GivensDefectCode(const Board& t, Cell& repeated);

// The same code for the digits in the counter's order, from unit masks alone.
int GivensDefectCode(const CellDigits& cells);

// True when some filled cell's digit stands again among its peers.
bool HasClash(const Board& t);

}  // namespace kz
