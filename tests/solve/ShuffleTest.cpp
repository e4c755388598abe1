/*
 * Checks that shuffling a board yields an equivalent question, that the index maps behind row and
 * column moves are real permutations within bands, and that exchanging two marked digits touches
 * nothing else. Every random test fixes the seed first, so the statistical bounds give the same
 * verdict on each run. The board tests fill CellValue, InitialSet and CheckMark, call the function
 * once, and then look at how the three still fit together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/BoardText.h"
#include "model/Random.h"
#include "solve/BoardDefects.h"
#include "solve/ExhaustiveSearch.h"
#include "solve/Shuffle.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

// The solution on the board, the question's cells as givens, and colour mark 1
// on every 5 of the solution.
void LoadSolvedQuestion(Board& t) {
    // This load serves only to obtain the givens. Loading the solution afterwards replaces the
    // digits and InitialSet, so the saved givens have to be put back last.
    LoadGivens(t, testing::UniquePuzzle);
    const auto givens = t.InitialSet;
    LoadGivens(t, testing::UniqueSolution);
    t.InitialSet = givens;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) t.CheckMark[x][y] = t.CellValue[x][y] == 5 ? 1 : 0;
    }
}

bool IsCompleteValidGrid(const Board& t) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            // Rules out empty cells, which a clash check alone would not show to be missing.
            if (t.CellValue[x][y] < 1 || t.CellValue[x][y] > 9) return false;
        }
    }
    return !HasClash(t);
}

// For each seed the solved board is shuffled, then reduced to its givens and searched. If digits,
// givens and marks did not move together, the search would find another solution or none, or the
// marks would fall on different digits.
TEST(ShuffleBoard, KeepsTheQuestionEquivalentOverManySeeds) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Board t;
        RandomSource random;
        FixRandomSeed(random, seed);
        LoadSolvedQuestion(t);
        ShuffleBoard(t, random);
        ASSERT_TRUE(IsCompleteValidGrid(t));
        // Copied before the loop below empties the cells that are not givens; the marks and the
        // final comparison still need all digits.
        const auto shuffledSolution = t.CellValue;

        int givens = 0;
        std::set<int> markedDigits;
        int marked = 0;
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (t.InitialSet[x][y] == 1) {
                    ++givens;
                } else {
                    t.CellValue[x][y] = 0;
                }
                if (t.CheckMark[x][y] == 1) {
                    ++marked;
                    markedDigits.insert(shuffledSolution[x][y]);
                }
            }
        }
        // The question has 32 givens, and a shuffle may move them but not add or lose any.
        EXPECT_EQ(givens, 32);
        EXPECT_EQ(marked, 9) << "the marks move with their cells";
        // Nine marks on one digit is all that is asked; it need not be 5 any more, as the digits
        // may be relabelled.
        EXPECT_EQ(markedDigits.size(), 1u) << "the marks move with their cells";

        const SearchOutcome outcome = SearchSolutionsOffscreen(t, SearchLimit::Unlimited);
        ASSERT_EQ(outcome.result, SearchUnique);
        EXPECT_EQ(outcome.firstSolution, shuffledSolution)
            << "the shuffled question solves to the shuffled solution";
    }
}

TEST(ShuffleBoard, FixedSeedRepeatsAndOtherSeedsDiffer) {
    auto shuffled = [](std::uint64_t seed) {
        Board t;
        RandomSource random;
        FixRandomSeed(random, seed);
        LoadGivens(t, testing::UniqueSolution);
        ShuffleBoard(t, random);
        return BoardString(t);
    };
    EXPECT_EQ(shuffled(11), shuffled(11));
    std::set<std::string> results;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) results.insert(shuffled(seed));
    // A set drops equal boards, so ten entries mean that all ten seeds gave different results.
    EXPECT_EQ(results.size(), 10u);
}

TEST(ShuffleBoard, FreesEveryLinkEvenOnAnEmptyBoard) {
    Board t;
    RandomSource random;
    FixRandomSeed(random, 3);
    // The first and the last slot are set, so a loop that misses either end of the 1-based range
    // is noticed.
    t.WireUsed[1] = 1;
    t.WireUsed[WireSlots] = 1;
    ShuffleBoard(t, random);
    for (int i = 1; i <= WireSlots; ++i) EXPECT_EQ(t.WireUsed[i], 0) << i;
    EXPECT_EQ(BoardString(t), std::string(81, '.'));
}

// A board with digits in row 1 only stays in one row, or lands in one column
// when the shuffle transposes.
TEST(ShuffleBoard, TransposesAboutOneTimeInTwo) {
    int transposed = 0;
    constexpr int Runs = 400;
    for (int seed = 1; seed <= Runs; ++seed) {
        Board t;
        RandomSource random;
        FixRandomSeed(random, static_cast<std::uint64_t>(seed));
        for (int x = 1; x <= 9; ++x) t.CellValue[x][1] = x;
        ShuffleBoard(t, random);
        std::set<int> columns;
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                // Collects the x of filled cells: nine values while the digits lie in one row, a
                // single one after a transposition.
                if (t.CellValue[x][y] != 0) columns.insert(x);
            }
        }
        if (columns.size() == 1) ++transposed;
    }
    // Allows 161 to 239 of 400. For a fair draw the mean is 200 and the standard deviation 10, so
    // the bounds lie four deviations away.
    EXPECT_GT(transposed, Runs * 2 / 5);
    EXPECT_LT(transposed, Runs * 3 / 5);
}

TEST(DrawIndexMap, PermutesBandsAndLinesNeverAsTheyWere) {
    std::set<IndexMap> seen;
    Board t;
    RandomSource random;
    FixRandomSeed(random, 5);
    // With 625 possible maps, 6000 draws give about 9.6 per map, enough for each to turn up with
    // this seed.
    for (int i = 0; i < 6000; ++i) {
        const IndexMap map = DrawIndexMap(random);
        seen.insert(map);
        // Entry 0 of the map is not part of the permutation and is skipped.
        std::set<int> values(map.begin() + 1, map.end());
        ASSERT_EQ(values, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        bool bandsMoved = false;
        for (int b = 0; b < 3; ++b) {
            // Splits a line number into band and place: 8 gives band (8 - 1) / 3 = 2 and place (8
            // - 1) % 3 = 1, both counted from 0.
            const int band = (map[3 * b + 1] - 1) / 3;
            bandsMoved |= band != b;
            bool linesMoved = false;
            for (int c = 1; c <= 3; ++c) {
                ASSERT_EQ((map[3 * b + c] - 1) / 3, band) << "a band's lines stay together";
                linesMoved |= (map[3 * b + c] - 1) % 3 != c - 1;
            }
            EXPECT_TRUE(linesMoved);
        }
        EXPECT_TRUE(bandsMoved);
    }
    // Three things have 3! = 6 orders, 5 without the unchanged one. One order is drawn for the
    // bands and one for the lines inside each of the three bands, hence 5 to the fourth power,
    // 625.
    EXPECT_EQ(seen.size(), 5u * 5u * 5u * 5u) << "every combination of the five orders occurs";
}

// The test reads the first cell of mark1 without asking, so that list must not be empty; mark2 may
// be.
struct ExchangeCase {
    const char* name;
    // Cells (x, y) carrying mark 1 and mark 2.
    std::vector<std::pair<int, int>> mark1;
    std::vector<std::pair<int, int>> mark2;
    bool exchanged;
};

TEST(ExchangeDigits, SwapsOnlyWhenEachMarkIsOnExactlyOneFilledCell) {
    // Row 1 of the question: 2 . 6 . . 8 3 . 9; (1, 2) is empty.
    const std::vector<ExchangeCase> cases = {
        {"a 2 and a 6", {{1, 1}}, {{3, 1}}, true},
        {"two cells of the same digit", {{1, 1}}, {{6, 2}}, true},
        {"two cells marked 2", {{1, 1}}, {{3, 1}, {7, 1}}, false},
        {"two cells marked 1", {{1, 1}, {6, 1}}, {{3, 1}}, false},
        {"the mark-1 cell empty", {{2, 1}}, {{3, 1}}, false},
        {"no mark 2", {{1, 1}}, {}, false},
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board t;
        LoadGivens(t, testing::UniquePuzzle);
        for (auto [x, y] : c.mark1) t.CheckMark[x][y] = 1;
        for (auto [x, y] : c.mark2) t.CheckMark[x][y] = 2;
        const auto before = t.CellValue;
        const auto givens = t.InitialSet;
        const int first = before[c.mark1[0].first][c.mark1[0].second];
        // The 0 is a filler: with no mark 2 no exchange is expected, so it is not compared with a
        // cell.
        const int second = c.mark2.empty() ? 0 : before[c.mark2[0].first][c.mark2[0].second];

        // Marks on two cells of the same digit still count as an exchange: the call returns true,
        // although swapping a digit with itself leaves the board as it was.
        EXPECT_EQ(ExchangeDigits(t), c.exchanged);
        EXPECT_EQ(t.InitialSet, givens);
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                int expected = before[x][y];
                // The whole board is compared, since every 2 must become 6 and every 6 become 2,
                // not just the marked cells. The else keeps a cell that has just been changed from
                // being changed back.
                if (c.exchanged && expected == first)
                    expected = second;
                else if (c.exchanged && expected == second)
                    expected = first;
                ASSERT_EQ(t.CellValue[x][y], expected) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace kz
