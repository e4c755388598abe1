#include "solve/ExhaustiveSearch.h"

#include "analysis/Blocks.h"
#include "analysis/DeterminedMoves.h"
#include "solve/BoardDefects.h"
#include "solve/DepthFirstSearch.h"

namespace kz {
namespace {

// Fills every cell the determined moves fix, round after round, until a round
// finds none.
void PlaceSingles(Tables& t) {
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

SearchRun RunExhaustiveSearch(Tables& t, SearchLimit limit, const SearchProgress* progress) {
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
    if (run.result == SearchLimitReached) {
        t.PlacementCount = 0;
        RestoreSnapshots(t, run);
        return run;
    }
    if (progress != nullptr && progress->ended) progress->ended();
    return run;
}

void RestoreSnapshots(Tables& t, const SearchRun& run) {
    t.CellValue = run.cellSnapshot;
    t.BaseBlockMap = run.blockSnapshot;
}

SearchOutcome SearchSolutionsOffscreen(Tables& t, SearchLimit limit) {
    const SearchRun run = RunExhaustiveSearch(t, limit, nullptr);
    return {run.result, run.firstSolution};
}

}  // namespace kz
