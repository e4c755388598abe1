// The exhaustive search's answer without its placements: the same result code
// for every board, decided by the fast solution counter once the digits pass
// the search's own checks. For callers that need only the answer.
#pragma once

#include "model/Board.h"
#include "solve/SearchResult.h"
#include "solve/SolutionCounter.h"

namespace kz {

struct FastSearchOutcome {
    // SearchUnique, SearchTooFewGivens, SearchRuleViolation,
    // SearchTooFewAndViolation, SearchNoSolution or SearchSeveral.
    int result = SearchUnique;
    // The solution on SearchUnique; two different solutions, in the order the
    // counter found them, on SearchSeveral.
    std::array<CellDigits, 2> solutions{};
};

// Leaves the tables as they were.
FastSearchOutcome SearchSolutionsFast(const Board& t);

// The same for the digits in the counter's order, without a board.
FastSearchOutcome SearchSolutionsFast(const CellDigits& cells);

}  // namespace kz
