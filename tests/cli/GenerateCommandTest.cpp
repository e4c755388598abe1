/*
 * Runs the generate command inside the test process and checks each question it prints as a line
 * of JSON. Generate collects status, text and parsed objects, and the helpers below it then judge
 * the puzzles independently of the command: a search for the number of solutions, and comparisons
 * of the shape of the givens. The tests cover the modes and their ranks, repeatable seeds,
 * patterns from a file, questions for a technique, and refused arguments.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Runner.h"
#include "model/BoardText.h"
#include "solve/ExhaustiveSearch.h"
#include "support/TempFolder.h"
#include "walkthrough/TechniqueSteps.h"

namespace kz::cli {
namespace {

struct GenerateRun {
    int status;
    std::vector<nlohmann::json> objects;
    std::string out;
    std::string err;
};

GenerateRun Generate(std::vector<std::string> args) {
    args.insert(args.begin(), "generate");
    std::istringstream in;
    std::ostringstream out, err;
    // The members in braces are initialised from left to right, so RunCli has finished before out
    // and err are read. Its result must stay the first member.
    GenerateRun r{RunCli(args, {in, out, err}), {}, out.str(), err.str()};
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        r.objects.push_back(nlohmann::json::parse(line));
    return r;
}

int SearchResultOf(const std::string& puzzle) {
    Board t;
    LoadGivens(t, puzzle);
    // Searches without a limit on a fresh board that holds only the givens; callers compare the
    // result with SearchUnique.
    return SearchSolutionsOffscreen(t, SearchLimit::Unlimited).result;
}

std::string Shape(std::string puzzle) {
    // Keeps only which cells are filled, so a pattern written with '1' can be compared with a
    // puzzle of any digits.
    for (char& c : puzzle) c = c == '.' ? '.' : 'x';
    return puzzle;
}

bool HalfTurnSymmetric(const std::string& puzzle) {
    const std::string shape = Shape(puzzle);
    for (std::size_t i = 0; i < 81; ++i) {
        // Cell (x, y) has index 9 * y + x, and 80 minus that is cell (8 - x, 8 - y), its place
        // after a half turn. Index 1 pairs with 79, and the centre, 40, with itself.
        if (shape[i] != shape[80 - i]) return false;
    }
    return true;
}

// The seeds are ones whose questions come after few tries, so that the tests
// stay quick under the sanitizers.
TEST(GenerateCommand, QuestionsOfEachModeWithTheirRating) {
    struct Case {
        std::vector<std::string> args;
        int lowestRank, highestRank;
    };
    const Case cases[] = {
        {{"--mode", "basic", "--count", "3", "--seed", "8"}, 1, 2},
        {{"--mode", "L", "--waza-l", "2", "--seed", "5"}, 3, 8},
        {{"--mode", "H", "--rank7", "--givens", "28-35", "--seed", "5"}, 3, 8},
        {{"--mode", "elimination", "--count", "2", "--seed", "5"}, 1, 8},
    };
    for (const Case& c : cases) {
        // Each case must begin with "--mode" and its value: args[1] names the case here and picks
        // the checks further down.
        SCOPED_TRACE(c.args[1]);
        const GenerateRun r = Generate(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_FALSE(r.objects.empty());
        for (const auto& q : r.objects) {
            const std::string puzzle = q["puzzle"];
            EXPECT_EQ(SearchResultOf(puzzle), SearchUnique) << puzzle;
            EXPECT_GE(q["level"].get<int>(), 1);
            EXPECT_GE(q["rank"].get<int>(), c.lowestRank) << puzzle;
            EXPECT_LE(q["rank"].get<int>(), c.highestRank) << puzzle;
            EXPECT_TRUE(q.contains("code") && q.contains("tries")) << q.dump();
            // Elimination questions are held to neither the symmetry nor a count of tries; that
            // mode refuses --pattern, as RefusedArguments shows.
            if (c.args[1] != "elimination") {
                EXPECT_TRUE(HalfTurnSymmetric(puzzle)) << "the default pattern turns by 180";
                EXPECT_GT(q["tries"].get<long>(), 0);
            }
        }
    }
    // Without --mode, and with an exact count, which the loop above does not check.
    EXPECT_EQ(Generate({"--count", "3", "--seed", "8"}).objects.size(), 3u);
}

TEST(GenerateCommand, AFixedSeedReproducesTheOutput) {
    const std::vector<std::string> args{"--pattern", "90", "--count", "2", "--seed", "10"};
    const GenerateRun first = Generate(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, Generate(args).out);
    // A second seed must give other output, or a generator that ignored its seed would pass.
    EXPECT_NE(first.out, Generate({"--pattern", "90", "--count", "2", "--seed", "12"}).out);
}

TEST(GenerateCommand, APatternFromAFile) {
    TempFolder folder;
    const std::string pattern =
        "1.1...1.1.1..1..1....1.1...1...1...1.1.....1.1...1...1...1.1....1..1..1.1.1...1.1";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Generate reads it. The first line shows that a '#' comment is skipped.
    std::ofstream(folder.PathOf("pattern.txt")) << "# a pattern\n" << pattern << "\n";
    const GenerateRun r =
        Generate({"--pattern", folder.PathOf("pattern.txt"), "--count", "2", "--seed", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.objects.size(), 2u);
    for (const auto& q : r.objects) EXPECT_EQ(Shape(q["puzzle"]), Shape(pattern));
}

// The technique's steps are those of the question's own walkthrough.
TEST(GenerateCommand, QuestionsForATechniqueNameItAndItsSteps) {
    const GenerateRun r =
        Generate({"--technique", "pointing", "--pattern", "90", "--count", "2", "--seed", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.objects.size(), 2u);
    for (const auto& q : r.objects) {
        EXPECT_EQ(q["technique"], "pointing");
        EXPECT_LE(q["rank"].get<int>(), 2);
        EXPECT_GT(q["tries"].get<long>(), 0);
        Board walked;
        LoadGivens(walked, q["puzzle"].get<std::string>());
        // The steps are worked out again from the printed puzzle, so they must hold for anyone who
        // walks through it from its givens.
        EXPECT_EQ(q["steps"].get<std::vector<int>>(),
                  TechniqueSteps(WalkThrough(walked, false), PracticeTechnique::Pointing));
        const std::string shape = Shape(q["puzzle"]);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                // Row y, column x is compared with row x, column 8 - y. For x = 1, y = 0 that is
                // index 1 against index 17, the second cell of the top row against the second of
                // the right column.
                EXPECT_EQ(shape[9 * y + x], shape[9 * x + 8 - y]) << "a quarter turn";
            }
        }
    }
}

TEST(GenerateCommand, RefusedArguments) {
    TempFolder folder;
    std::ofstream(folder.PathOf("short.txt")) << "1.1\n";
    // 16 + 65 = 81 cells make a well-formed pattern, so it is read without complaint and refused
    // only for having too few givens, with status 1 instead of 2.
    std::ofstream(folder.PathOf("sixteen.txt"))
        << std::string(16, '1') + std::string(65, '.') << "\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // Each text is a part of the message, not the whole. The last case names short.txt, which is
    // unreadable as a pattern, yet expects the complaint about --technique: the clash of options
    // is reported, not the file's content.
    const Case cases[] = {
        {{"--mode", "X"}, 2, "--mode must be basic, L, H or elimination"},
        {{"--waza-l", "4"}, 2, "--waza-l needs 0, 1, 2 or 3"},
        {{"--givens", "20-30"}, 2, "--givens needs 20-27 or 28-35"},
        {{"--count", "0"}, 2, "--count needs a number from 1"},
        {{"--seed", "x"}, 2, "--seed needs a whole number from 0"},
        {{"--mode", "elimination", "--pattern", "90"}, 2, "does not go with --mode elimination"},
        {{"puzzles.txt"}, 2, "reads no puzzles"},
        {{"--pattern", folder.PathOf("missing.txt")}, 2, "': No such file or directory\n"},
        {{"--pattern", folder.Path().string()},
         2,
         "cannot read '" + folder.Path().string() + "': Is a directory\n"},
        {{"--pattern", folder.PathOf("short.txt")}, 2, "not a puzzle"},
        {{"--pattern", folder.PathOf("sixteen.txt")}, 1, "17 cells or more"},
        {{"--technique", "x-wing"}, 2, "--technique must be one of pointing, naked-triple, "},
        {{"--technique", "trial", "--mode", "L"}, 2, "--technique does not go with --mode"},
        {{"--technique", "trial", "--uniform"}, 2, "--technique does not go with --uniform"},
        {{"--technique", "trial", "--pattern", folder.PathOf("short.txt")},
         2,
         "--technique takes --pattern 90, 180, L2 or L4"},
    };
    for (const Case& c : cases) {
        const GenerateRun r = Generate(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.objects.empty());
    }
}

}  // namespace
}  // namespace kz::cli
