#include "solve/FastSearch.h"

#include "solve/BoardDefects.h"

namespace kz {

FastSearchOutcome SearchSolutionsFast(const Tables& t) {
    FastSearchOutcome outcome;
    CellAddress repeated;
    outcome.result = GivensDefectCode(t, repeated);
    if (outcome.result != SearchUnique) return outcome;
    const SolutionCount count = CountSolutions(ReadCellDigits(t), 2);
    outcome.solutions = count.solutions;
    if (count.count == 0) outcome.result = SearchNoSolution;
    if (count.count >= 2) outcome.result = SearchSeveral;
    return outcome;
}

}  // namespace kz
