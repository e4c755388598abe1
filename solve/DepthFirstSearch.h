// The guessing part of the exhaustive search: the empty cells of the board,
// taken in SearchOrder, are filled digit by digit, depth first, until a second
// solution turns up or every choice is spent.
#pragma once

#include <array>
#include <cstdint>

#include "model/Board.h"
#include "solve/SearchProgress.h"
#include "solve/SearchResult.h"

namespace kz {

// The order in which each group of three columns (and of three rows) is
// visited: the first cells of the three boxes, then the second, then the third.
inline constexpr std::array<int, 10> SearchOrder{0, 1, 4, 7, 2, 5, 8, 3, 6, 9};

// Searches the empty cells of CellValue, which must hold no repeated digit.
// Returns SearchUnique, SearchNoSolution, SearchSeveral, SearchLimitReached
// (only with SearchLimit::Limited, after PlacementLimit placements) or
// SearchStopped (when `progress` asked to stop).
// Except on SearchLimitReached and SearchStopped, which leave CellValue
// unchanged, sets PlacementCount and leaves in CellValue what the search left
// there: unchanged when nothing was empty, the second grid on SearchSeveral,
// and the searched cells empty again otherwise. `firstSolution` receives the
// first complete grid found. Progress goes to `progress` when one is given.
int SearchEmptyCells(Board& t, const SearchProgress* progress, SearchLimit limit,
                     Grid<std::int32_t>& firstSolution);

}  // namespace kz
