#include "solve/ExhaustiveSearch.h"

#include "analysis/Blocks.h"
#include "analysis/DeterminedMoves.h"
#include "solve/BoardDefects.h"
#include "solve/DepthFirstSearch.h"
#include "solve/SolutionCounter.h"

namespace kz {
namespace {

// Fills every cell the determined moves fix, round after round, until a round
// finds none.
void PlaceSingles(Board& t) {
    ComputeBaseBlocks(t);
    for (FindDeterminedMoves(t); t.FixedMoveCount > 0; FindDeterminedMoves(t)) {
        for (int r = 1; r <= t.FixedMoveCount; ++r) {
            const int x = t.FixedMoveX[r];
            const int y = t.FixedMoveY[r];
            t.CellValue[x][y] = t.FixedMoveValue[r];
            MarkPlacement(t, x, y, t.FixedMoveValue[r]);
        }
    }
}

}  // namespace

SearchRun RunExhaustiveSearch(Board& t, SearchLimit limit, const SearchProgress* progress) {
    SearchRun run;
    run.cellSnapshot = t.CellValue;
    run.blockSnapshot = t.BaseBlockMap;
    t.PlacementCount = 0;
    run.result = GivensDefectCode(t, run.repeated);
    if (run.result == SearchUnique) {
        PlaceSingles(t);
        run.result = HasClash(t) ? SearchNoSolution
                                 : SearchEmptyCells(t, progress, limit, run.firstSolution);
    }
    if (run.result == SearchLimitReached || run.result == SearchStopped) {
        t.PlacementCount = 0;
        RestoreSnapshots(t, run);
    }
    if (run.result == SearchLimitReached) return run;
    if (progress != nullptr && progress->ended) progress->ended();
    return run;
}

void RestoreSnapshots(Board& t, const SearchRun& run) {
    t.CellValue = run.cellSnapshot;
    t.BaseBlockMap = run.blockSnapshot;
}

namespace {

Grid<std::int32_t> GridOf(const CellDigits& cells) {
    Grid<std::int32_t> grid{};
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x)
            grid[x][y] = cells[static_cast<std::size_t>(9 * (y - 1) + x - 1)];
    }
    return grid;
}

// After the singles, the counter settles codes 0 and 4: on both the search
// would leave the board as the singles left it (its searched cells empty
// again, or nothing to search). Only two or more solutions need the search
// itself, for the second grid it leaves behind, which depends on its order.
int CountAfterSingles(Board& t, const SearchProgress* progress, Grid<std::int32_t>& firstSolution) {
    const SolutionCount count = CountSolutions(ReadCellDigits(t), 2);
    if (count.count >= 2)
        return SearchEmptyCells(t, progress, SearchLimit::Unlimited, firstSolution);
    if (count.count == 0) return SearchNoSolution;
    firstSolution = GridOf(count.solutions[0]);
    return SearchUnique;
}

}  // namespace

int CheckUniqueness(Board& t, const SearchProgress* progress) {
    Grid<std::int32_t> firstSolution{};
    t.PlacementCount = 0;
    Cell repeated;
    int result = GivensDefectCode(t, repeated);
    if (result == SearchUnique) {
        PlaceSingles(t);
        result = HasClash(t) ? SearchNoSolution : CountAfterSingles(t, progress, firstSolution);
    }
    if (progress != nullptr && progress->ended) progress->ended();
    return result;
}

SearchOutcome SearchSolutionsOffscreen(Board& t, SearchLimit limit) {
    const SearchRun run = RunExhaustiveSearch(t, limit, nullptr);
    return {run.result, run.firstSolution};
}

}  // namespace kz
