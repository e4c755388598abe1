#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/CliRun.h"
#include "support/PuzzleFiles.h"

namespace kz::cli {
namespace {

using Outcome = testing::CliText;

Outcome RunOn(const std::vector<std::string>& args, const std::string& input) {
    return testing::RunCliText(args, input);
}

// `count` lines of a collection, with a comment, a blank line and two lines
// that are not puzzles mixed in.
std::string Input(const std::string& file, std::size_t count) {
    std::string input = "# a comment\n";
    std::size_t n = 0;
    for (const auto& r : testing::ReadPuzzles(file, count)) {
        input += r.puzzle + "\n";
        if (++n == count / 3) input += "not a puzzle\n\n";
        if (n == count / 2) input += "12345\n";
    }
    return input;
}

// More puzzles than the window holds, so that the window moves on many times.
TEST(ParallelRun, EveryCommandPrintsWhatOneJobPrints) {
    const std::string easy = Input("graded/sudoku_exchange_easy.txt", 500);
    const std::string hard = Input("hard/magictour_top95.txt", 15);
    const struct {
        std::vector<std::string> args;
        const std::string& input;
    } cases[] = {
        {{"solve", "--fast"}, easy},
        {{"moves"}, easy},
        {{"rate"}, hard},
        {{"solve"}, hard},
        {{"shuffle", "--seed", "7"}, hard},
        {{"walkthrough"}, hard},
        {{"walkthrough", "--format", "html"}, hard},
    };
    for (const auto& c : cases) {
        auto one = c.args;
        one.insert(one.end(), {"--jobs", "1"});
        auto three = c.args;
        three.insert(three.end(), {"--jobs", "3"});
        const Outcome single = RunOn(one, c.input);
        const Outcome parallel = RunOn(three, c.input);
        EXPECT_EQ(single.status, 1) << c.args[0];  // the lines that are not puzzles
        EXPECT_EQ(parallel.status, single.status) << c.args[0];
        EXPECT_EQ(parallel.out, single.out) << c.args[0];
        EXPECT_EQ(parallel.err, single.err) << c.args[0];
    }
}

// Cutting the input anywhere, running each piece with the number of its first
// line, and joining the outputs gives the output of one run.
TEST(ParallelRun, PiecesWithTheirFirstLineJoinToOneRun) {
    const std::string input = Input("hard/magictour_top95.txt", 30);
    std::vector<std::string> lines;
    std::istringstream in(input);
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"shuffle", "--seed", "11"}, {"solve", "--fast"}}) {
        const Outcome whole = RunOn(command, input);
        Outcome joined{0, "", ""};
        for (std::size_t first = 0; first < lines.size(); first += 7) {
            std::string piece;
            for (std::size_t i = first; i < std::min(first + 7, lines.size()); ++i)
                piece += lines[i];
            auto args = command;
            args.insert(args.end(), {"--first-line", std::to_string(first + 1)});
            const Outcome part = RunOn(args, piece);
            joined.status = std::max(joined.status, part.status);
            joined.out += part.out;
            joined.err += part.err;
        }
        EXPECT_EQ(joined.out, whole.out) << command[0];
        EXPECT_EQ(joined.err, whole.err) << command[0];
        EXPECT_EQ(joined.status, whole.status) << command[0];
    }
}

TEST(ParallelRun, RefusesCountsThatAreNotWholeNumbers) {
    const std::string puzzle(81, '.');
    for (const std::vector<std::string>& args : {std::vector<std::string>{"solve", "--jobs", "0"},
                                                 {"solve", "--jobs", "two"},
                                                 {"solve", "--jobs", "1025"},
                                                 {"rate", "--jobs"},
                                                 {"moves", "--first-line", "-3"},
                                                 {"moves", "--first-line", "1x"}}) {
        const Outcome r = RunOn(args, puzzle + "\n");
        EXPECT_EQ(r.status, 2) << args[1] << " " << args.back();
        EXPECT_EQ(r.out, "") << args[1];
        EXPECT_NE(r.err.find(args[1]), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace kz::cli
