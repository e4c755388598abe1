/*
 * Holds the solution counter to small hand-made boards, to published counts and solutions, and to
 * itself across its portable and AVX2 forms. Puzzle texts pass through Cells into 81 digits in row
 * order; the counter returns a count, cut off at the limit, and the first two solutions.
 * ExpectSolves checks such a grid by the rules alone, so it also serves puzzles without a
 * published solution. AvailablePaths keeps the tests from running a form that the processor lacks.
 */
#include "solve/SolutionCounter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/BoardTexts.h"
#include "support/PuzzleFiles.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using testing::DigitsText;

// Whatever is not 1 to 9 counts as an empty cell, so dots and zeros both work. A text shorter than
// 81 characters throws from at(), and characters beyond 81 are ignored.
CellDigits Cells(const std::string& text) {
    CellDigits cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const char c = text.at(i);
        cells[i] = static_cast<std::uint8_t>(c >= '1' && c <= '9' ? c - '0' : 0);
    }
    return cells;
}

// A solution is a full grid without a clash that keeps every given.
void ExpectSolves(const std::string& puzzle, const CellDigits& grid) {
    for (int i = 0; i < 81; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        // Rules out empty cells. A failed assertion leaves only this helper, and the calling test
        // goes on.
        ASSERT_GE(grid[a], 1) << puzzle;
        if (puzzle[a] >= '1' && puzzle[a] <= '9') {
            ASSERT_EQ(grid[a], puzzle[a] - '0') << puzzle;
        }
        for (int j = 0; j < 81; ++j) {
            // Cells share a box when both their band (i / 27) and their stack (i % 9 / 3) agree.
            // Cells 10 and 20 have band 0 and stack 0, so they are peers though row and column
            // differ.
            const bool peer = i != j && (i / 9 == j / 9 || i % 9 == j % 9 ||
                                         (i / 27 == j / 27 && i % 9 / 3 == j % 9 / 3));
            if (peer) {
                ASSERT_NE(grid[a], grid[static_cast<std::size_t>(j)]) << puzzle;
            }
        }
    }
}

struct Case {
    const char* name;
    std::string puzzle;
    int limit;
    // The true number of solutions cut off at the limit: the empty board gives 5 for limit 5.
    // Limit 0 is the exception and acts as 1.
    int count;
};

// Covers the ends of the range: a full grid counts as its own single solution, and clashing givens
// give 0. In the last case the top row needs a 9 in its first cell, but the 9 below it forbids
// that.
TEST(SolutionCounter, CountsSmallCasesUpToTheLimit) {
    const std::string empty(81, '.');
    const Case cases[] = {
        {"unique", testing::UniquePuzzle, 2, 1},
        {"full grid", testing::UniqueSolution, 2, 1},
        {"two solutions", testing::TwoSolutionPuzzle, 2, 2},
        {"empty board", empty, 2, 2},
        {"empty board, limit 5", empty, 5, 5},
        {"limit 1 stops at the first", empty, 1, 1},
        {"limit 0 counts as 1", empty, 0, 1},
        {"two 5s in a row", "55" + empty.substr(2), 2, 0},
        {"two 5s in a box",
         "5........"
         ".5......." +
             empty.substr(18),
         2, 0},
        // No clash among the givens, but the top-left cell has no digit left.
        {"no digit for a cell",
         ".12345678"
         "9........" +
             empty.substr(18),
         2, 0},
    };
    for (const Case& c : cases) {
        const SolutionCount got = CountSolutions(Cells(c.puzzle), c.limit);
        EXPECT_EQ(got.count, c.count) << c.name;
        // Two solutions at most are handed back, however high the count, so a count of 5 still
        // leaves two grids to check.
        for (int i = 0; i < std::min(got.count, 2); ++i) {
            ExpectSolves(c.puzzle, got.solutions[static_cast<std::size_t>(i)]);
        }
        if (got.count >= 2) {
            EXPECT_NE(got.solutions[0], got.solutions[1]) << c.name;
        }
    }
}

// The built forms of the counter this processor runs.
std::vector<CounterPath> AvailablePaths() {
    std::vector<CounterPath> paths;
    for (const CounterPath path : {CounterPath::Portable, CounterPath::Avx2}) {
        if (CounterPathAvailable(path)) paths.push_back(path);
    }
    return paths;
}

const char* PathName(CounterPath path) {
    return path == CounterPath::Avx2 ? "AVX2 path" : "portable path";
}

// Counts published with the collections: exact counts up to 1555 for the
// several-solution benchmark, and 0, 1 or several for the test puzzles.
TEST(SolutionCounter, MatchesPublishedCountsExactly) {
    const auto serg = testing::ReadPuzzles("invalid/serg_benchmark_10000.txt");
    const auto tdoku = testing::ReadPuzzles("invalid/tdoku_test_puzzles.txt");
    for (const CounterPath path : AvailablePaths()) {
        int checked = 0;
        // Every fifth puzzle is counted. The limit of 5000 lies well above the largest published
        // count, so the results are exact and not cut off.
        for (std::size_t i = 0; i < serg.size(); i += 5) {
            const int expected = std::stoi(serg[i].columns.at(0));
            EXPECT_EQ(CountSolutionsOn(path, Cells(serg[i].puzzle), 5000).count, expected)
                << PathName(path) << " " << serg[i].puzzle;
            ++checked;
        }
        for (const auto& r : tdoku) {
            const int expected = std::stoi(r.columns.at(0));
            const SolutionCount got = CountSolutionsOn(path, Cells(r.puzzle), 1000);
            EXPECT_EQ(got.count, expected) << PathName(path) << " " << r.puzzle;
            // Column 1 is compared with the solution only when the count is 1; with several
            // solutions no single grid could be expected.
            if (expected == 1) {
                EXPECT_EQ(DigitsText(got.solutions[0]), r.columns.at(1)) << r.puzzle;
            }
            ++checked;
        }
        // Counted anew for each path, so a list that came back empty cannot pass for either of
        // them.
        EXPECT_GT(checked, 200);
    }
}

// At the limit the solutions are those the plain search meets first, in its
// order, whatever shortcut found the count: `solve --fast` prints them.
TEST(SolutionCounter, GivesTheFirstTwoSolutionsInTheSearchOrder) {
    // In both cases the solution with the lower digit in the first cell where they differ comes
    // first. In the first puzzle that is the second cell, with 1 before 4; in the second it is the
    // first cell of row 4, with 1 before 5.
    const struct {
        std::string puzzle, first, second;
    } cases[] = {
        {"8.........95.......76.........426987...571243...893516.....4765....3.498...6..132",
         "814265379395718624276349851531426987968571243742893516123984765657132498489657132",
         "841265379395718624276349851513426987968571243724893516132984765657132498489657132"},
        {"8.........95.......76.........672498...451237...893516......745....2.983....3.162",
         "814265379395748621276319854153672498689451237427893516932186745761524983548937162",
         "814265379395748621276319854531672498689451237742893516923186745167524983458937162"},
    };
    for (const CounterPath path : AvailablePaths()) {
        for (const auto& c : cases) {
            const SolutionCount got = CountSolutionsOn(path, Cells(c.puzzle));
            // Without a limit argument the counter stops at two solutions. The count is asserted
            // first, because the grids below mean something only when both were found.
            ASSERT_EQ(got.count, 2) << PathName(path) << " " << c.puzzle;
            EXPECT_EQ(DigitsText(got.solutions[0]), c.first) << PathName(path) << " " << c.puzzle;
            EXPECT_EQ(DigitsText(got.solutions[1]), c.second) << PathName(path) << " " << c.puzzle;
        }
    }
}

// The two built forms give the same answers, and CountSolutions takes the
// fastest one the processor runs.
TEST(SolutionCounter, BothPathsGiveTheSameAnswers) {
    // Without AVX2 there is nothing to compare, so the test is reported as skipped instead of
    // passed.
    if (!CounterPathAvailable(CounterPath::Avx2)) GTEST_SKIP() << "no AVX2 on this processor";
    int compared = 0;
    for (const char* file :
         {"hard/magictour_top1465.txt", "hard/royle_17clue_49158.txt",
          "hard/forum_hardest_1905_11plus.txt", "invalid/serg_benchmark_10000.txt"}) {
        for (const auto& r : testing::ReadPuzzles(file, 500)) {
            const CellDigits cells = Cells(r.puzzle);
            const SolutionCount portable = CountSolutionsOn(CounterPath::Portable, cells);
            const SolutionCount avx2 = CountSolutionsOn(CounterPath::Avx2, cells);
            ASSERT_EQ(portable.count, avx2.count) << r.puzzle;
            // Compares both solution slots even when only one solution exists, so the two forms
            // must also agree on what an unfilled slot holds.
            ASSERT_EQ(portable.solutions, avx2.solutions) << r.puzzle;
            // The call without a path chooses for itself and has to agree as well.
            ASSERT_EQ(CountSolutions(cells).solutions, avx2.solutions) << r.puzzle;
            ++compared;
        }
    }
    EXPECT_GT(compared, 1500);
}

TEST(SolutionCounter, SolvesHardPuzzlesUniquely) {
    for (const char* file : {"hard/magictour_top95.txt", "hard/forum_hardest_1106.txt"}) {
        for (const auto& r : testing::ReadPuzzles(file, 100)) {
            const SolutionCount got = CountSolutions(Cells(r.puzzle));
            ASSERT_EQ(got.count, 1) << r.puzzle;
            // The grid is checked against the givens and the rules, so these lists need no
            // solution column.
            ExpectSolves(r.puzzle, got.solutions[0]);
        }
    }
}

TEST(SolutionCounter, ReadsCellValueRowByRow) {
    Board t;
    // CellValue is indexed column first and from 1, the flat cells row by row from 0: (x, y) goes
    // to 9 * (y - 1) + (x - 1). So (2, 1) becomes 1 and (1, 2) becomes 9; mixing up the axes would
    // swap the two digits.
    t.CellValue[2][1] = 7;  // column 2, row 1
    t.CellValue[1][2] = 4;  // column 1, row 2
    const CellDigits cells = ReadCellDigits(t);
    EXPECT_EQ(cells[1], 7);
    EXPECT_EQ(cells[9], 4);
    // Three distinct values are 4, 7 and the 0 of the empty cells, so no other digit has crept in.
    EXPECT_EQ(std::set<std::uint8_t>(cells.begin(), cells.end()).size(), 3u);
}

}  // namespace
}  // namespace kz
