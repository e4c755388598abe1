/*
 * Runs the solve command inside the test process and checks the JSON it prints for puzzles given
 * one per line. Objects come back in input order, so index 0 belongs to the first line. RunSolve
 * does the call and parsing, and the tests compare result codes, placement counts and grids. A
 * repeated digit and a search cut off by its limit both give an empty grid list and differ by
 * their code.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Runner.h"
#include "support/CliRun.h"
#include "support/Puzzles.h"

namespace kz::cli {
namespace {

std::vector<nlohmann::json> RunSolve(const std::vector<std::string>& args,
                                     const std::string& input) {
    // EXPECT_EQ does not return early, so a failed run is reported with its error text and its
    // objects still reach the caller.
    const testing::CliResult r = testing::RunCliOn(args, input);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.objects;
}

// Row 5 reads 26.....12, with 2 in columns 1 and 9, so no grid can complete it.
const std::string RepeatedInRow =
    ".4.1..35.............2.5......4.89..26.....12.5.3....7..4...16.6....7....1..8..2.";
const std::string LongSearch =
    ".................1..2.34.........34..1.5...2..6..........7.....8..1.6..59.3......";

TEST(SolveCommand, ReportsCodePlacementsAndTheGridsFound) {
    const auto objects =
        RunSolve({"solve"}, testing::UniquePuzzle + "\n" + testing::TwoSolutionPuzzle + "\n" +
                                RepeatedInRow + "\n");
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["result"], 0);
    EXPECT_GT(objects[0]["placements"], 0);
    EXPECT_EQ(objects[0]["solutions"], nlohmann::json::array({testing::UniqueSolution}));
    EXPECT_EQ(objects[1]["result"], 8);
    ASSERT_EQ(objects[1]["solutions"].size(), 2u);
    EXPECT_NE(objects[1]["solutions"][0], objects[1]["solutions"][1]);
    EXPECT_EQ(objects[1]["solutions"][0].get<std::string>().size(), 81u);
    EXPECT_EQ(objects[2]["result"], 2);
    EXPECT_EQ(objects[2]["placements"], 0);
    EXPECT_EQ(objects[2]["solutions"], nlohmann::json::array());
}

TEST(SolveCommand, FastGivesTheSameCodesAndSolutionsWithoutPlacements) {
    const std::string input =
        testing::UniquePuzzle + "\n" + testing::TwoSolutionPuzzle + "\n" + RepeatedInRow + "\n";
    const auto search = RunSolve({"solve"}, input);
    const auto fast = RunSolve({"solve", "--fast"}, input);
    ASSERT_EQ(fast.size(), search.size());
    for (std::size_t i = 0; i < fast.size(); ++i) {
        EXPECT_EQ(fast[i]["result"], search[i]["result"]);
        // The objects are const, where operator[] needs an existing key; contains can ask about an
        // absent one.
        EXPECT_FALSE(fast[i].contains("placements"));
        // Only the counts are compared here, which leaves the order of two grids free; the
        // one-solution puzzle is compared by its grid below.
        EXPECT_EQ(fast[i]["solutions"].size(), search[i]["solutions"].size());
    }
    EXPECT_EQ(fast[0]["solutions"], search[0]["solutions"]);
    EXPECT_NE(fast[1]["solutions"][0], fast[1]["solutions"][1]);
}

TEST(SolveCommand, LimitedSearchStopsWithCodeNine) {
    const auto limited = RunSolve({"solve", "--limited"}, LongSearch + "\n");
    ASSERT_EQ(limited.size(), 1u);
    EXPECT_EQ(limited[0]["result"], 9);
    EXPECT_EQ(limited[0]["placements"], 0);
    EXPECT_EQ(limited[0]["solutions"], nlohmann::json::array());
}

}  // namespace
}  // namespace kz::cli
