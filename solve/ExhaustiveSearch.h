// The exhaustive search: whether the digits on the board complete to a valid
// grid, and whether that grid is unique. Every filled cell counts as fixed,
// given or entered.
#pragma once

#include <cstdint>
#include <functional>

#include "model/Tables.h"
#include "platform/Canvas.h"
#include "platform/Host.h"
#include "solve/SearchResult.h"

namespace kz {

// The main window as the search uses it: its canvas for the progress text, the
// host for the messages, and the full redraw after the board changed.
struct SearchWindow {
    Host& host;
    Canvas& canvas;
    std::function<void()> redrawBoard;
};

// Returns the SearchResult code and sets PlacementCount. In either mode a long
// search shows its progress on the window's canvas, and every call except one
// ending in code 9 erases the progress area at the end.
// SearchMode::Silent: no message. CellValue is left as the search left it: unchanged
// on codes 1-3; the entry digits plus the singles on code 4 and on code 0,
// with the searched cells empty again; the complete grid on code 0 when the
// singles filled the board; the second grid found on code 8. BaseBlockMap is
// left as the singles built it.
// SearchMode::Interactive: the result is reported beside the main window; code 4
// restores the board, and the user chooses whether a solution is shown.
// SearchLimit::Limited: the search gives up with code 9 after PlacementLimit
// placements, restores CellValue and BaseBlockMap, sets PlacementCount to 0
// and shows nothing.
int SearchSolutions(Tables& t, SearchWindow& window, SearchMode mode, SearchLimit limit);

// What a search without a window returns.
struct SearchOutcome {
    int result = SearchUnique;
    // The first complete grid found; meaningful for codes 0 and 8.
    Grid<std::int32_t> firstSolution{};
};

// A silent search that draws nothing, for callers without a window.
SearchOutcome SearchSolutionsOffscreen(Tables& t, SearchLimit limit);

// The silent, unlimited search where only its code and the board it leaves
// matter (the rating): the same code, CellValue, BaseBlockMap and move list as
// SearchSolutions(t, window, 1, 0), with the fast solution counter deciding
// codes 0 and 4. The search itself runs only on two or more solutions, for the
// second grid it leaves behind; PlacementCount is 0 otherwise. `progress`, when
// given, shows that search's progress and has its progress area erased at the end.
int CheckUniqueness(Tables& t, Canvas* progress);

}  // namespace kz
