/*
 * Answers a puzzle with a result code and up to two solutions, by one of two routes. The line
 * runner first offers the puzzle's text to RunFastSolve, which appends its JSON by hand and uses
 * no tables. When that declines, the runner loads the givens into fresh tables and RunSolve
 * searches there, the only route that reports placements.
 */
#include <algorithm>
#include <array>
#include <string>

#include "cli/Commands.h"
#include "model/BoardText.h"
#include "model/PuzzleText.h"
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

void AppendGrid(const CellDigits& grid, std::string& json) {
    // 81 digits and the two quotes make 83 characters; digits need no JSON escaping.
    std::array<char, 83> text{};
    text.front() = '"';
    text.back() = '"';
    std::transform(grid.begin(), grid.end(), text.begin() + 1,
                   [](std::uint8_t d) { return static_cast<char>('0' + d); });
    json.append(text.data(), text.size());
}

// The same codes and solutions from the fast counter, without placements:
// ,"result":R,"solutions":[...] straight from the puzzle text.
bool RunFastSolve(std::string_view puzzle, const CommandOptions& options, std::string& json) {
    // Returning false sends the runner on to RunSolve.
    if (!options.Has("--fast")) return false;
    std::array<char, PuzzleCells> text{};
    std::copy_n(puzzle.begin(), std::min(puzzle.size(), text.size()), text.begin());
    CellDigits cells{};
    std::transform(text.begin(), text.end(), cells.begin(), [](char c) {
        // Characters below '0' wrap round to huge unsigned values, so one test catches both sides:
        // '7' gives 7, while '.' (46 - 48) and the zero bytes that pad a short text become 0, an
        // empty cell.
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        return static_cast<std::uint8_t>(digit <= 9 ? digit : 0);
    });
    const FastSearchOutcome outcome = SearchSolutionsFast(cells);
    json += ",\"result\":";
    json += std::to_string(outcome.result);
    json += ",\"solutions\":[";
    if (outcome.result == SearchUnique || outcome.result == SearchSeveral) {
        AppendGrid(outcome.solutions[0], json);
    }
    if (outcome.result == SearchSeveral) {
        json.push_back(',');
        AppendGrid(outcome.solutions[1], json);
    }
    json.push_back(']');
    return true;
}

void RunSolve(Tables& t, const CommandOptions& options, Json& out) {
    const SearchOutcome outcome = SearchSolutionsOffscreen(
        t, options.Has("--limited") ? SearchLimit::Limited : SearchLimit::Unlimited);
    Json solutions = Json::array();
    if (outcome.result == SearchUnique || outcome.result == SearchSeveral) {
        solutions.push_back(GridString(outcome.firstSolution));
    }
    // The second solution is read from the board itself, as the search left it, so nothing may
    // change t between the search and this line.
    if (outcome.result == SearchSeveral) solutions.push_back(BoardString(t));
    out["result"] = outcome.result;
    out["placements"] = t.PlacementCount;
    out["solutions"] = std::move(solutions);
}

}  // namespace

Command SolveCommand() {
    Command c{"solve",
              "exhaustive search: result code, placements, and the solutions found\n"
              "      (--fast: the same codes and solutions from the fast counter, no placements)",
              {"--limited", "--fast"},
              RunSolve};
    c.runOnText = RunFastSolve;
    return c;
}

}  // namespace kz::cli
