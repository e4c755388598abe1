#include <string>

#include "cli/Commands.h"
#include "model/BoardText.h"
#include "solve/ExhaustiveSearch.h"
#include "solve/FastSearch.h"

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

std::string GridString(const CellDigits& grid) {
    std::string s;
    for (std::uint8_t d : grid) s.push_back(static_cast<char>('0' + d));
    return s;
}

// The same codes and solutions from the fast counter, without placements.
void RunFastSolve(const Tables& t, Json& out) {
    const FastSearchOutcome outcome = SearchSolutionsFast(t);
    Json solutions = Json::array();
    if (outcome.result == SearchUnique || outcome.result == SearchSeveral) {
        solutions.push_back(GridString(outcome.solutions[0]));
    }
    if (outcome.result == SearchSeveral) solutions.push_back(GridString(outcome.solutions[1]));
    out["result"] = outcome.result;
    out["solutions"] = std::move(solutions);
}

void RunSolve(Tables& t, const CommandOptions& options, Json& out) {
    if (options.Has("--fast")) {
        RunFastSolve(t, out);
        return;
    }
    const SearchOutcome outcome = SearchSolutionsOffscreen(
        t, options.Has("--limited") ? SearchLimit::Limited : SearchLimit::Unlimited);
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
            "exhaustive search: result code, placements, and the solutions found\n"
            "      (--fast: the same codes and solutions from the fast counter, no placements)",
            {"--limited", "--fast"},
            RunSolve};
}

}  // namespace kz::cli
