#include "solve/ExhaustiveSearch.h"

#include "analysis/Blocks.h"
#include "analysis/DeterminedMoves.h"
#include "solve/BoardDefects.h"
#include "solve/DepthFirstSearch.h"
#include "solve/SearchProgress.h"
#include "solve/SearchReport.h"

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

// Everything up to the report: checks, singles, search, and the erase of the
// progress area, which a search that hit the limit skips.
SearchRun RunSearch(Tables& t, Canvas* canvas, SearchLimit limit) {
    SearchRun run;
    run.cellSnapshot = t.CellValue;
    run.blockSnapshot = t.BaseBlockMap;
    t.PlacementCount = 0;
    run.result = GivensDefectCode(t, run.repeated);
    if (run.result == SearchUnique) {
        PlaceSingles(t);
        run.result =
            HasClash(t) ? SearchNoSolution : SearchEmptyCells(t, canvas, limit, run.firstSolution);
    }
    if (run.result == SearchLimitReached) {
        t.PlacementCount = 0;
        RestoreSnapshots(t, run);
        return run;
    }
    if (canvas != nullptr) ShowSearchProgress(*canvas, 0, ProgressErase);
    return run;
}

}  // namespace

int SearchSolutions(Tables& t, SearchWindow& window, SearchMode mode, SearchLimit limit) {
    const SearchRun run = RunSearch(t, &window.canvas, limit);
    if (mode == SearchMode::Silent || run.result == SearchLimitReached) return run.result;
    if (run.result == SearchNoSolution) RestoreSnapshots(t, run);
    ReportSearch(t, window, run);
    return run.result;
}

SearchOutcome SearchSolutionsOffscreen(Tables& t, SearchLimit limit) {
    const SearchRun run = RunSearch(t, nullptr, limit);
    return {run.result, run.firstSolution};
}

}  // namespace kz
