/*
 * Holds the fast search to the exhaustive search, which serves as the reference. ExpectSameAnswer
 * loads one puzzle, runs both searches on the same board and compares their result codes and then
 * their grids, as far as the code promises any. One test feeds it small hand-made boards with
 * known codes, the other a spread of puzzles read from the collections.
 */
#include "solve/FastSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "solve/ExhaustiveSearch.h"
#include "support/BoardTexts.h"
#include "support/PuzzleFiles.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using testing::DigitsText;
using testing::GridText;

// A board with the cells from `at` on replaced.
std::string Edited(std::string s, std::size_t at, const std::string& cells) {
    // Exactly as many characters are replaced as are put in, so an 81-cell text keeps its length
    // and the later cells stay in place.
    s.replace(at, cells.size(), cells);
    return s;
}

const std::string RowsFourAndFive(18, '.');

// The fast search must give the exhaustive search's code, and its solution on
// code 0; on code 8 two different grids that both keep the givens.
void ExpectSameAnswer(const std::string& puzzle) {
    Board t;
    LoadGivens(t, puzzle);
    // The text is taken before the fast search because the exhaustive search then runs on the same
    // board; a changed board would make the two answers incomparable.
    const std::string entry = BoardString(t);
    const FastSearchOutcome fast = SearchSolutionsFast(t);
    EXPECT_EQ(BoardString(t), entry) << "the fast search changed the board";
    const SearchOutcome full = SearchSolutionsOffscreen(t, SearchLimit::Unlimited);
    // A failed assertion leaves only this helper, so the caller goes on with its next puzzle. The
    // grids below are compared only once the codes agree.
    ASSERT_EQ(fast.result, full.result) << puzzle;
    if (full.result == SearchUnique) {
        EXPECT_EQ(DigitsText(fast.solutions[0]), GridText(full.firstSolution)) << puzzle;
    }
    if (full.result == SearchSeveral) {
        EXPECT_NE(fast.solutions[0], fast.solutions[1]) << puzzle;
        for (const CellDigits& grid : fast.solutions) {
            for (std::size_t i = 0; i < 81; ++i) {
                // Blanks must be dots: a '0' would be taken for a given and compared as the digit
                // 0.
                if (puzzle[i] != '.') {
                    EXPECT_EQ(grid[i], puzzle[i] - '0') << puzzle;
                }
            }
        }
    }
}

TEST(FastSearch, GivesTheSearchCodeForSmallCases) {
    const std::string empty(81, '.');
    const struct {
        const char* name;
        std::string puzzle;
        int code;
    } cases[] = {
        {"unique", testing::UniquePuzzle, SearchUnique},
        {"full grid", testing::UniqueSolution, SearchUnique},
        {"empty board", empty, SearchTooFewGivens},
        {"rows 4 and 5 empty", Edited(testing::UniqueSolution, 27, RowsFourAndFive),
         SearchTooFewGivens},
        {"two 2s in row 1", Edited(testing::UniqueSolution, 2, "2"), SearchRuleViolation},
        {"sparse and repeated",
         Edited(Edited(testing::UniqueSolution, 2, "2"), 27, RowsFourAndFive),
         SearchTooFewAndViolation},
        {"singles that clash",
         "..9.287..8.6..4..5..3.....46.........2.71345.........23.....5..9..4..8.7..125.3..",
         SearchNoSolution},
        {"no solution, found by guessing",
         "52..1....18.73.9..3..9......54.....8..18.54..7.....51......7..3..5.84.69....2...4",
         SearchNoSolution},
        {"two solutions", testing::TwoSolutionPuzzle, SearchSeveral},
    };
    // The expected code is checked directly as well, since two searches that agree could still
    // both be wrong. The board with rows 4 and 5 empty has 63 givens and still counts as too few:
    // two empty rows in one band can be swapped in any solution.
    for (const auto& c : cases) {
        Board t;
        LoadGivens(t, c.puzzle);
        EXPECT_EQ(SearchSolutionsFast(t).result, c.code) << c.name;
        ExpectSameAnswer(c.puzzle);
    }
}

// A spread sample of every collection: solvable ones, several-solution ones and
// boards without a solution. The whole collections are checked by the
// benchmark-side script bench/check-fast-solve.sh.
TEST(FastSearch, AgreesWithTheSearchOnSamplesOfTheCollections) {
    const struct {
        const char* file;
        std::size_t count;
    } samples[] = {
        {"hard/magictour_top1465.txt", 4},
        {"hard/magictour_top95.txt", 2},
        {"hard/magictour_topn87.txt", 2},
        {"hard/magictour_topn234.txt", 2},
        {"hard/magictour_top100.txt", 2},
        {"hard/forum_hardest_1106.txt", 2},
        {"hard/forum_hardest_1905_11plus.txt", 3},
        {"hard/royle_17clue_49158.txt", 4},
        {"graded/kaggle3m_curated_5000.txt", 30},
        {"graded/sudoku_exchange_easy.txt", 10},
        {"graded/sudoku_exchange_medium.txt", 10},
        {"graded/sudoku_exchange_hard.txt", 20},
        {"graded/sudoku_exchange_diabolical.txt", 20},
        {"solutions/sudoku_exchange_with_solutions.txt", 20},
        {"invalid/serg_benchmark_10000.txt", 40},
        {"invalid/tdoku_test_puzzles.txt", 8},
        {"invalid/sudopedia_invalid_test_cases.txt", 15},
    };
    for (const auto& s : samples) {
        const auto records = testing::ReadPuzzles(s.file);
        // With fewer records than samples the step below would be 0 and the first record would be
        // checked again and again.
        ASSERT_GE(records.size(), s.count) << s.file;
        // The division rounds down, which keeps i * step inside the list: 100 records and 30
        // samples give step 3 and the indexes 0, 3, up to 87.
        const std::size_t step = records.size() / s.count;
        for (std::size_t i = 0; i < s.count; ++i) ExpectSameAnswer(records[i * step].puzzle);
    }
}

}  // namespace
}  // namespace kz
