/*
 * Explains blocks on prepared boards and checks which items are offered, in what order and when
 * they stop. Boards come from Driven, which loads the givens and runs the techniques, or are
 * filled by hand for the two scans. Answers plays the user: its callback records item codes and
 * says Yes or No. For trial blocks a second callback hands over the replay board, whose cells and
 * marks the tests copy and inspect after the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/BlockExplanation.h"
#include "analysis/ExplanationScans.h"
#include "analysis/TechniqueDriver.h"
#include "model/BoardText.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

Board Driven(const std::string& puzzle, bool highSensitivity = false) {
    Board t;
    LoadGivens(t, puzzle);
    RunTechniques(t, {.blockMode = BlockMode::Technique, .highSensitivity = highSensitivity});
    return t;
}

// A board whose deep trial of 2 at (7, 3) is a rank-7 block; the second pass
// of that trial lists 7 first and 9 last for (2, 7).
const std::string SecondPassClash =
    "1......64...346.18.461.8.3.9.......6...695...62547.89...1...6..45..6..27.6.....8.";

// Codes of the items shown, answering Yes `yes` times and then No.
struct Answers {
    int yes = 1000;
    std::vector<int> codes;

    // The callback holds a pointer to this object, so the Answers must outlive it. The code is
    // recorded before the count is compared: with yes = 0 the first item makes 1 <= 0 false and
    // gets No, yet stays in the list.
    ShowExplanationItem Show() {
        return [this](const ExplanationItem& item, const Board&) {
            codes.push_back(item.code);
            return static_cast<int>(codes.size()) <= yes;
        };
    }
};

TEST(ExplainTrialBlock, ReplaysTheDeepTrialWithItsMarks) {
    Board t = Driven(SecondPassClash, true);
    ASSERT_EQ(t.BaseBlockMap[2][7][3], 7);
    // Planted before the replay, so that the 0 expected below means hidden and not merely never
    // set.
    t.CheckMark[5][5] = 4;
    Board shown;
    Answers answers;
    ExplainTrialBlock(
        t, {{7, 3}, 2}, 7, true, [&](const Board& replay) { shown = replay; }, answers.Show());
    EXPECT_EQ(shown.CellValue[7][3], 2);
    // Mark 1 is the trial cell itself, 2 a cell filled by the first pass, 3 one filled by the
    // second.
    EXPECT_EQ(shown.CheckMark[7][3], 1);
    EXPECT_EQ(shown.CellValue[2][7], 9) << "the last move for a cell wins, as in the deep trial";
    EXPECT_EQ(shown.CheckMark[2][7], 3);
    EXPECT_EQ(shown.CheckMark[5][5], 0) << "the user's marks are hidden";
    int firstPass = 0;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) firstPass += shown.CheckMark[x][y] == 2;
    EXPECT_GT(firstPass, 0);
    EXPECT_FALSE(answers.codes.empty());
}

TEST(ExplainTrialBlock, RankSixMarksOnlyTheTrialAndTheFirstPass) {
    const auto records = testing::ReadPuzzles("hard/magictour_top1465.txt", 443);
    const Board t = Driven(records.at(442).puzzle);
    ASSERT_EQ(t.BaseBlockMap[9][1][7], 6);
    Board shown;
    Answers answers;
    ExplainTrialBlock(
        t, {{1, 7}, 9}, 6, false, [&](const Board& replay) { shown = replay; }, answers.Show());
    std::vector<int> marks(4);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) ++marks[static_cast<std::size_t>(shown.CheckMark[x][y])];
    EXPECT_EQ(marks[1], 1);
    EXPECT_GT(marks[2], 0);
    EXPECT_EQ(marks[3], 0);
    // Without SearchJellyFish and SearchFinSwordFish in the rebuild of rank 5
    // this block got no item at all.
    EXPECT_FALSE(answers.codes.empty());
}

TEST(BlockExplanations, NoAtTheFirstItemEndsAtOnce) {
    const auto records = testing::ReadPuzzles("hard/magictour_top1465.txt", 443);
    const Board driven = Driven(records.at(442).puzzle);
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                const int r = driven.BaseBlockMap[d][x][y];
                // Skips what has no explanation: 0 is open, 1 a basic block, and a filled cell
                // explains nothing.
                if (r < 2 || r > 7 || driven.CellValue[x][y] != 0) continue;
                Answers answers;
                answers.yes = 0;
                if (r <= 5)
                    ExplainTechniqueBlock(driven, {{x, y}, d}, answers.Show());
                else
                    ExplainTrialBlock(
                        driven, {{x, y}, d}, r, false, [](const Board&) {}, answers.Show());
                // Exactly 1 excludes both a block without an item, which gives 0, and an item
                // offered after No, which gives 2 or more.
                EXPECT_EQ(answers.codes.size(), 1u) << d << " at " << x << "," << y;
            }
        }
    }
}

TEST(BlockExplanations, OtherValuesAndFilledCellsExplainNothing) {
    Board t = Driven(SecondPassClash);
    t.BaseBlockMap[3][2][1] = 1;
    Answers answers;
    bool shown = false;
    ExplainTechniqueBlock(t, {{2, 1}, 3}, answers.Show());
    ExplainTechniqueBlock(t, {{1, 1}, 5}, answers.Show());
    // The map holds 1 here while the call names rank 6, so neither the replay nor an item may be
    // shown.
    ExplainTrialBlock(
        t, {{2, 1}, 3}, 6, false, [&](const Board&) { shown = true; }, answers.Show());
    EXPECT_TRUE(answers.codes.empty());
    EXPECT_FALSE(shown);
}

// Coordinates the clash does not need are 0: x2 for a column (22), y2 for a row (23), both for two
// digits in one cell (21).
ExplanationItem Twice(int code, int x, int y, int x2, int y2, int d1, int d2 = 0) {
    return TwiceItem(code, {x, y}, {x2, y2}, d1, d2);
}

std::vector<ExplanationItem> Scanned(const Board& t, void (*scan)(const Board&, ItemFeed&)) {
    std::vector<ExplanationItem> items;
    Board shown = t;
    const ShowExplanationItem show = [&](const ExplanationItem& item, const Board&) {
        items.push_back(item);
        return true;
    };
    ItemFeed feed(shown, show);
    scan(t, feed);
    return items;
}

// Units are taken by number, so box 1 comes after row 1 but before row 2: the 8s in row 1 give row
// then box, those in row 2 box then row. Three 4s in column 5 give two items, both against the
// first 4.
TEST(ExplanationScans, RepeatedDigitsInTheOrderOfTheUnitScan) {
    const struct {
        std::vector<std::array<int, 3>> cells;  // x, y, digit
        std::vector<ExplanationItem> items;
    } cases[] = {
        {{{1, 1, 8}, {3, 1, 8}}, {Twice(23, 1, 1, 3, 0, 8), Twice(24, 1, 1, 3, 1, 8)}},
        {{{1, 2, 8}, {3, 2, 8}}, {Twice(24, 1, 2, 3, 2, 8), Twice(23, 1, 2, 3, 0, 8)}},
        {{{5, 1, 4}, {5, 4, 4}, {5, 7, 4}}, {Twice(22, 5, 1, 0, 4, 4), Twice(22, 5, 1, 0, 7, 4)}},
    };
    for (const auto& c : cases) {
        Board t;
        for (const auto& [x, y, d] : c.cells) t.CellValue[x][y] = d;
        EXPECT_EQ(Scanned(t, OfferRepeatedDigits), c.items) << c.cells.size();
    }
}

// The second and fifth moves put the same digit in the same cell and do not clash with each other.
// The first clashes with both, in column 2 and in box 1, so its pair of items comes twice.
TEST(ExplanationScans, EveryClashOfEveryPairOfMoves) {
    Board t;
    const std::array<int, 3> moves[] = {{2, 1, 8}, {2, 3, 8}, {4, 4, 5}, {4, 4, 6}, {2, 3, 8}};
    for (const auto& [x, y, d] : moves) {
        ++t.FixedMoveCount;
        t.FixedMoveX[t.FixedMoveCount] = x;
        t.FixedMoveY[t.FixedMoveCount] = y;
        t.FixedMoveValue[t.FixedMoveCount] = d;
    }
    EXPECT_EQ(Scanned(t, OfferClashingMoves),
              (std::vector<ExplanationItem>{Twice(22, 2, 1, 0, 3, 8), Twice(24, 2, 1, 2, 3, 8),
                                            Twice(22, 2, 1, 0, 3, 8), Twice(24, 2, 1, 2, 3, 8),
                                            Twice(21, 4, 4, 0, 0, 5, 6)}));
}

}  // namespace
}  // namespace kz
