#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Runner.h"
#include "model/BoardText.h"
#include "solve/ExhaustiveSearch.h"
#include "support/Puzzles.h"

namespace kz::cli {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun Shuffle(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCli(args, {in, out, err});
    return {status, out.str(), err.str()};
}

TEST(ShuffleCommand, PrintsAnEquivalentPuzzleReproducibleBySeed) {
    const std::string input = testing::UniquePuzzle + "\n" + testing::UniquePuzzle + "\n";
    const CliRun first = Shuffle({"shuffle", "--seed", "17"}, input);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Shuffle({"shuffle", "--seed", "17"}, input).out, first.out);
    EXPECT_NE(Shuffle({"shuffle", "--seed", "18"}, input).out, first.out);

    std::istringstream lines(first.out);
    std::vector<std::string> shuffled;
    for (std::string line; std::getline(lines, line);) {
        const auto object = nlohmann::json::parse(line);
        EXPECT_EQ(object["puzzle"], testing::UniquePuzzle);
        shuffled.push_back(object["shuffled"]);
    }
    ASSERT_EQ(shuffled.size(), 2u);
    EXPECT_NE(shuffled[0], shuffled[1]) << "each line draws its own shuffle";
    for (const std::string& puzzle : shuffled) {
        EXPECT_EQ(std::count(puzzle.begin(), puzzle.end(), '.'),
                  std::count(testing::UniquePuzzle.begin(), testing::UniquePuzzle.end(), '.'));
        Board t;
        LoadGivens(t, puzzle);
        EXPECT_EQ(SearchSolutionsOffscreen(t, SearchLimit::Unlimited).result, SearchUnique)
            << puzzle;
    }
}

TEST(ShuffleCommand, RefusesASeedThatIsNotAWholeNumber) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"shuffle", "--seed", "x1"}, {"shuffle", "--seed", "-3"}, {"shuffle", "--seed"}}) {
        const CliRun r = Shuffle(args, testing::UniquePuzzle + "\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("--seed"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace kz::cli
