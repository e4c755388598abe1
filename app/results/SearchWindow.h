// The exhaustive search as the main window runs it: progress on the window's
// canvas, the result reported beside the window.
#pragma once

#include <functional>

#include "app/window/Workbench.h"
#include "solve/SearchResult.h"

namespace kz {

// The main window as the search uses it: its canvas for the progress text, the
// host for the messages, and the full redraw after the board changed.
struct SearchWindow {
    Host& host;
    Canvas& canvas;
    std::function<void()> redrawBoard;
};

// The workbench's main window as the search and the rating use it.
SearchWindow SearchWindowOf(Workbench& w);

// Returns the SearchResult code and sets PlacementCount. In either mode a long
// search shows its progress on the window's canvas, and every call except one
// ending in code 9 erases the progress area at the end.
// SearchMode::Silent: no message; the board is left as RunExhaustiveSearch
// leaves it. SearchMode::Interactive: the result is reported beside the main
// window; code 4 restores the board, and the user chooses whether a solution
// is shown. SearchLimit::Limited: gives up with code 9 after PlacementLimit
// placements, board restored, nothing shown. Esc or the window's close box
// ends a search with SearchStopped: the board is restored and redrawn, the
// progress area erased, nothing shown.
int SearchSolutions(Tables& t, SearchWindow& window, SearchMode mode, SearchLimit limit);

}  // namespace kz
