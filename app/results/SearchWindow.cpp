#include "app/results/SearchWindow.h"

#include "app/results/SearchProgressDisplay.h"
#include "app/results/SearchReport.h"
#include "solve/ExhaustiveSearch.h"

namespace kz {

int SearchSolutions(Tables& t, SearchWindow& window, SearchMode mode, SearchLimit limit) {
    const SearchProgress progress = ProgressOnCanvas(window.canvas);
    const SearchRun run = RunExhaustiveSearch(t, limit, &progress);
    if (mode == SearchMode::Silent || run.result == SearchLimitReached) return run.result;
    if (run.result == SearchNoSolution) RestoreSnapshots(t, run);
    ReportSearch(t, window, run);
    return run.result;
}

}  // namespace kz
