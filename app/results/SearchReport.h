// How the interactive exhaustive search tells the user what it found.
#pragma once

#include "app/results/SearchWindow.h"
#include "solve/ExhaustiveSearch.h"

namespace kz {

// Shows the message for run.result beside the main window and, when the user
// asks to see a solution, puts it on the board and redraws.
void ReportSearch(Tables& t, SearchWindow& window, const SearchRun& run);

}  // namespace kz
