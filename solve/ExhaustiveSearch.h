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

// Returns the SearchResult code and sets PlacementCount.
// silent = 1: no message; CellValue is left as the search left it (unchanged on
// codes 1-3, the entry digits plus the singles and, on code 0 without guessing,
// the complete grid, the second grid on code 8) and BaseBlockMap as the singles
// left it. Any other value: the result is reported and, on request, a solution
// shown. limited = 1: gives up with code 9 after PlacementLimit placements and
// restores CellValue and BaseBlockMap.
int SearchSolutions(Tables& t, SearchWindow& window, int silent, int limited);

// What a search without a window returns.
struct SearchOutcome {
    int result = SearchUnique;
    // The first complete grid found; meaningful for codes 0 and 8.
    Grid<std::int32_t> firstSolution{};
};

// A silent search that draws nothing, for callers without a window.
SearchOutcome SearchSolutionsOffscreen(Tables& t, int limited);

}  // namespace kz
