// How the interactive exhaustive search tells the user what it found.
#pragma once

#include <cstdint>

#include "model/Tables.h"
#include "solve/BoardDefects.h"
#include "solve/ExhaustiveSearch.h"

namespace kz {

// One search as the report needs it.
struct SearchRun {
    int result = SearchUnique;
    Grid<std::int32_t> cellSnapshot{};
    DigitMap<std::int32_t> blockSnapshot{};
    Grid<std::int32_t> firstSolution{};
    // The last cell with a repeated digit, rows scanned first.
    CellAddress repeated;
};

// Restores CellValue and BaseBlockMap as they were when the search began.
void RestoreSnapshots(Tables& t, const SearchRun& run);

// Shows the message for run.result beside the main window and, when the user
// asks to see a solution, puts it on the board and redraws.
void ReportSearch(Tables& t, SearchWindow& window, const SearchRun& run);

}  // namespace kz
