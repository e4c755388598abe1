#include "solve/FastSearch.h"

#include "solve/BoardDefects.h"

namespace kz {

FastSearchOutcome SearchSolutionsFast(const Board& t) {
    return SearchSolutionsFast(ReadCellDigits(t));
}

// Givens that repeat a digit leave the counter no solution, so the full check
// of the givens waits for a sparse board or a count of none.
FastSearchOutcome SearchSolutionsFast(const CellDigits& cells) {
    FastSearchOutcome outcome;
    if (HasSparseBandOrStack(cells)) {
        outcome.result = GivensDefectCode(cells);
        return outcome;
    }
    const SolutionCount count = CountSolutions(cells, 2);
    outcome.solutions = count.solutions;
    if (count.count == 0) {
        const int defect = GivensDefectCode(cells);
        outcome.result = defect == SearchUnique ? SearchNoSolution : defect;
    }
    if (count.count >= 2) outcome.result = SearchSeveral;
    return outcome;
}

}  // namespace kz
