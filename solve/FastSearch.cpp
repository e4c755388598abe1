#include "solve/FastSearch.h"

#include "solve/BoardDefects.h"

namespace kz {

FastSearchOutcome SearchSolutionsFast(const Board& t) {
    return SearchSolutionsFast(ReadCellDigits(t));
}

FastSearchOutcome SearchSolutionsFast(const CellDigits& cells) {
    FastSearchOutcome outcome;
    outcome.result = GivensDefectCode(cells);
    if (outcome.result != SearchUnique) return outcome;
    const SolutionCount count = CountSolutions(cells, 2);
    outcome.solutions = count.solutions;
    if (count.count == 0) outcome.result = SearchNoSolution;
    if (count.count >= 2) outcome.result = SearchSeveral;
    return outcome;
}

}  // namespace kz
