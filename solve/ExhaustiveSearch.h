// The exhaustive search: whether the digits on the board complete to a valid
// grid, and whether that grid is unique. Every filled cell counts as fixed,
// given or entered.
#pragma once

#include <cstdint>

#include "model/Board.h"
#include "solve/BoardDefects.h"
#include "solve/SearchProgress.h"
#include "solve/SearchResult.h"

namespace kz {

// One search as its caller needs it to report or to undo it.
struct SearchRun {
    int result = SearchUnique;
    Grid<std::int32_t> cellSnapshot{};
    DigitMap<std::int32_t> blockSnapshot{};
    Grid<std::int32_t> firstSolution{};
    // The last cell with a repeated digit, rows scanned first.
    Cell repeated;
};

// Runs the search and sets PlacementCount. A long search reports its progress
// to `progress` when one is given, and every search except one ending in code
// 9 reports its end there. CellValue is left as the search left it: unchanged
// on codes 1-3; the entry digits plus the singles on code 4 and on code 0,
// with the searched cells empty again; the complete grid on code 0 when the
// singles filled the board; the second grid found on code 8. BaseBlockMap is
// left as the singles built it.
// SearchLimit::Limited: the search gives up with code 9 after PlacementLimit
// placements, restores CellValue and BaseBlockMap and sets PlacementCount to 0.
// A search that `progress` asked to stop does the same and returns
// SearchStopped.
SearchRun RunExhaustiveSearch(Board& t, SearchLimit limit, const SearchProgress* progress);

// Restores CellValue and BaseBlockMap as they were when the search began.
void RestoreSnapshots(Board& t, const SearchRun& run);

// What a search without a window returns.
struct SearchOutcome {
    int result = SearchUnique;
    // The first complete grid found; meaningful for codes 0 and 8.
    Grid<std::int32_t> firstSolution{};
};

// A silent search that reports nothing, for callers without a window.
SearchOutcome SearchSolutionsOffscreen(Board& t, SearchLimit limit);

// The silent, unlimited search where only its code and the board it leaves
// matter (the rating): the same code, CellValue, BaseBlockMap and move list as
// the silent, unlimited RunExhaustiveSearch, with the fast solution counter deciding
// codes 0 and 4. The search itself runs only on two or more solutions, for the
// second grid it leaves behind; PlacementCount is 0 otherwise. `progress`, when
// given, hears that search's progress, and its end in every case; when it asks
// to stop, the result is SearchStopped and CellValue is left as the singles
// left it.
int CheckUniqueness(Board& t, const SearchProgress* progress);

}  // namespace kz
