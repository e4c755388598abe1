/*
 * Runs the exhaustive search with progress and a stop check tied to the window, then decides what
 * the user gets to see.
 */
#include "app/results/SearchWindow.h"

#include "app/results/SearchProgressDisplay.h"
#include "app/results/SearchReport.h"
#include "app/window/BoardRender.h"
#include "app/window/StoppableRun.h"
#include "solve/ExhaustiveSearch.h"

namespace kz {

SearchWindow SearchWindowOf(Workbench& w) {
    // The redraw callback refers to w, so the workbench must outlive the SearchWindow.
    return {w.host, w.canvas, [&w] { RedrawBoard(w); }};
}

int SearchSolutions(Tables& t, SearchWindow& window, SearchMode mode, SearchLimit limit) {
    StoppableRun stoppable(window.host);
    SearchProgress progress = ProgressOnCanvas(window.canvas);
    progress.stopRequested = stoppable.Poll();
    const SearchRun run = RunExhaustiveSearch(t, limit, &progress);
    if (run.result == SearchStopped) {
        window.redrawBoard();
        return run.result;
    }
    if (mode == SearchMode::Silent || run.result == SearchLimitReached) return run.result;
    // The notice for this result offers no choice that would restore the board, so it is done
    // before reporting.
    if (run.result == SearchNoSolution) RestoreSnapshots(t, run);
    ReportSearch(t, window, run);
    return run.result;
}

}  // namespace kz
