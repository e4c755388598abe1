#include <string>

#include "cli/Commands.h"
#include "model/BoardText.h"
#include "solve/ExhaustiveSearch.h"

namespace kz::cli {
namespace {

// A full grid as 81 digits, row 1 first.
std::string GridString(const Grid<std::int32_t>& grid) {
    std::string s;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) s.push_back(static_cast<char>('0' + grid[x][y]));
    }
    return s;
}

void RunSolve(Tables& t, const CommandOptions& options, Json& out) {
    const SearchOutcome outcome = SearchSolutionsOffscreen(t, options.Has("--limited") ? 1 : 0);
    Json solutions = Json::array();
    if (outcome.result == SearchUnique || outcome.result == SearchSeveral) {
        solutions.push_back(GridString(outcome.firstSolution));
    }
    if (outcome.result == SearchSeveral) solutions.push_back(BoardString(t));
    out["result"] = outcome.result;
    out["placements"] = t.PlacementCount;
    out["solutions"] = std::move(solutions);
}

}  // namespace

Command SolveCommand() {
    return {"solve",
            "exhaustive search: result code, placements, and the solutions found",
            {"--limited"},
            RunSolve};
}

}  // namespace kz::cli
