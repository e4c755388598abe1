/*
 * Checks QuietBoard, which answers trials from a cell and a digit, against the longer way of
 * placing the digit on a copy of the board and testing that copy. Real puzzles are first played on
 * with singles and pointing, and the boards that count as quiet then supply the trials. A second
 * test changes a quiet board by RuleOut and compares it with one built anew from the same open
 * digits. Small hand-made cases cover clashing singles and boards that are not quiet. Lower bounds
 * on the counters keep the puzzle tests from passing without having compared much.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/Contradictions.h"
#include "analysis/QuickContradictions.h"
#include "analysis/QuietBoard.h"
#include "model/BoardText.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

using SingleKey = std::tuple<int, int, int, int>;

// Makes two lists comparable whatever order their singles were found in. The way a single was
// found is part of the key, and repeated entries stay, so both must match too.
std::vector<SingleKey> Sorted(const Singles& singles) {
    std::vector<SingleKey> keys;
    for (int i = 0; i < singles.count; ++i) {
        const Single& s = singles.items[static_cast<std::size_t>(i)];
        keys.emplace_back(s.x, s.y, s.digit, static_cast<int>(s.found));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The board after singles and pointing ran out: quiet unless it is stuck.
void PlayToQuiet(Board& t, OpenDigits& open) {
    // Each pass plays one single. Without one, a sweep of pointing is made, and the walk goes on
    // only if that sweep removed a candidate and a single then shows.
    for (;;) {
        Singles singles;
        FindSingles(open, singles);
        if (singles.count == 0) {
            const PointingReach reach(open);
            bool pointed = false;
            for (int x = 1; x <= 9; ++x) {
                for (int y = 1; y <= 9; ++y) {
                    // Has to be read before the next line clears these digits, or no removal would
                    // ever be noticed.
                    pointed = pointed || (open[x][y] & reach.At(x, y)) != 0;
                    open[x][y] &= ~reach.At(x, y);
                }
            }
            FindSingles(open, singles);
            if (!pointed || singles.count == 0) return;
        }
        // Only the first single is played; the others are looked for again in the next pass,
        // because this placement changes the open digits they rest on.
        const Single& s = singles.items[0];
        // A single on a filled cell ends the walk rather than overwrite the cell, and the caller's
        // Quiet() test decides what the board is worth.
        if (t.CellValue[s.x][s.y] != 0) return;
        t.CellValue[s.x][s.y] = s.digit;
        MarkPlacementOpen(open, s.x, s.y, s.digit);
    }
}

// The puzzle's board once singles and pointing ran out, with its open digits.
struct PlayedBoard {
    Board t;
    OpenDigits open;
};

PlayedBoard PlayedToQuiet(const std::string& puzzle) {
    PlayedBoard played;
    LoadGivens(played.t, puzzle);
    ComputeBaseBlocks(played.t);
    // Taken once the base blocks are computed. From here on the walk updates CellValue and these
    // open digits, not the block map in t, so the two members of PlayedBoard have to be used
    // together.
    played.open = OpenDigitsOf(played.t);
    PlayToQuiet(played.t, played.open);
    return played;
}

// The trial's singles played onto the trial board as the level-3 trial plays
// them: the quiet board's answer is what the board itself then shows.
// Returns that answer.
bool ExpectSamePlayedAnswer(const QuietBoard& quiet, int x0, int y0, int d, const Singles& found,
                            Grid<std::int32_t> cells, OpenDigits open) {
    // The cells and open digits are passed by value, so playing the singles leaves the caller's
    // trial board as it was.
    bool clash = false;
    for (int i = 0; i < found.count; ++i) {
        const Single& s = found.items[static_cast<std::size_t>(i)];
        // One cell can be named more than once. A second 5 for a cell holding 5 is skipped, a 6
        // for it is a clash, and in neither case is the cell written again.
        if (cells[s.x][s.y] != 0) {
            clash = clash || cells[s.x][s.y] != s.digit;
            continue;
        }
        cells[s.x][s.y] = s.digit;
        MarkPlacementOpen(open, s.x, s.y, s.digit);
    }
    // A clash has to be carried along separately, since the second digit was never placed and the
    // final board need not show it.
    const bool contradicts = clash || BoardContradicts(cells, open);
    EXPECT_EQ(quiet.PlayContradicts(x0, y0, d, found), contradicts);
    return contradicts;
}

// Every trial on every quiet board met gets the answer of the board's own
// contradiction test, and the singles that the trial board itself gives.
TEST(QuietBoard, TrialsAgreeWithTheTrialBoard) {
    int quietBoards = 0, contradictions = 0, trialsWithSingles = 0, playedContradictions = 0;
    for (const auto& record : testing::ReadPuzzles("hard/magictour_top95.txt", 40)) {
        auto [t, open] = PlayedToQuiet(record.puzzle);
        const QuietBoard quiet(t.CellValue, open);
        if (!quiet.Quiet()) continue;
        ++quietBoards;
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                // Walks a copy of the cell's digit bits, dropping the lowest each time: with 2 and
                // 5 open the bits are 36, then 36 & 35 = 32, then 0.
                for (unsigned digits = open[x][y]; digits != 0; digits &= digits - 1) {
                    const int d = LowestDigit(digits);
                    SCOPED_TRACE(::testing::Message()
                                 << BoardString(t) << " " << d << " at " << x << "," << y);
                    Grid<std::int32_t> cells = t.CellValue;
                    cells[x][y] = d;
                    OpenDigits trial = open;
                    MarkPlacementOpen(trial, x, y, d);
                    Board trialBoard = t;
                    trialBoard.CellValue = cells;
                    trialBoard.WazaRank = 4;
                    // The reference answer, from the board with the digit really placed. The free
                    // TrialContradicts reads that same position, while the quiet board is given
                    // just the cell and the digit.
                    const bool expected =
                        CheckTrialContradiction(trialBoard, {x, y}, trial).Found();
                    EXPECT_EQ(TrialContradicts(cells, trial), expected);
                    EXPECT_EQ(quiet.TrialContradicts(x, y, d), expected);
                    contradictions += expected ? 1 : 0;
                    Singles named, found;
                    const bool gap = quiet.TrialSingles(x, y, d, named);
                    FindSingles(trial, found);
                    // After a gap the named singles are not compared, but the board's own singles
                    // in found still serve the playing check below.
                    if (!gap) {
                        EXPECT_EQ(Sorted(named), Sorted(found));
                    }
                    trialsWithSingles += found.count > 0 ? 1 : 0;
                    const bool played = ExpectSamePlayedAnswer(quiet, x, y, d, found, cells, trial);
                    playedContradictions += played ? 1 : 0;
                    // Three outcomes are expected: no value after a gap, false when there is no
                    // single to play, even if the trial board already contradicts itself, and
                    // otherwise the result of the playing.
                    const auto playedAnswer =
                        gap ? std::nullopt : std::optional<bool>(found.count > 0 && played);
                    EXPECT_EQ(quiet.TrialPlayContradicts(x, y, d), playedAnswer);
                }
            }
        }
    }
    EXPECT_GE(quietBoards, 30);
    EXPECT_GE(contradictions, 100);
    EXPECT_GE(trialsWithSingles, 1000);
    EXPECT_GE(playedContradictions, 300);
}

// Candidates ruled out one after another, every fifth one met, until the
// board is no longer quiet: each time the board knows what a board built
// again from the changed open digits knows.
TEST(QuietBoard, RulingOutIsBuildingAgain) {
    int ruledOut = 0, turnedLoud = 0;
    for (const auto& record : testing::ReadPuzzles("hard/magictour_top95.txt", 40)) {
        auto [t, open] = PlayedToQuiet(record.puzzle);
        QuietBoard quiet(t.CellValue, open);
        int met = 0;
        for (int x = 1; x <= 9 && quiet.Quiet(); ++x) {
            for (int y = 1; y <= 9 && quiet.Quiet(); ++y) {
                for (unsigned digits = open[x][y]; digits != 0 && quiet.Quiet();
                     digits &= digits - 1) {
                    // The count runs on across the cells of one puzzle, so the 5th, 10th and 15th
                    // candidates met are ruled out, not one per cell.
                    if (++met % 5 != 0) continue;
                    const int d = LowestDigit(digits);
                    SCOPED_TRACE(::testing::Message()
                                 << BoardString(t) << " " << d << " out at " << x << "," << y);
                    // The open digits must lose the candidate too, since the rebuilt board is made
                    // from them. The loop is not disturbed, as it walks its own copy of the bits.
                    open[x][y] &= ~DigitBit(d);
                    quiet.RuleOut(x, y, d);
                    const QuietBoard rebuilt(t.CellValue, open);
                    ASSERT_EQ(quiet.Quiet(), rebuilt.Quiet());
                    // The full comparison is made only while both are quiet; once they are not,
                    // agreeing on that is enough and the loops end.
                    if (quiet.Quiet()) {
                        EXPECT_TRUE(quiet == rebuilt);
                    }
                    ++ruledOut;
                    turnedLoud += quiet.Quiet() ? 0 : 1;
                }
            }
        }
    }
    // The difference is the number of full comparisons made. A puzzle can turn loud at most once,
    // because its loops stop there, so the bound of 20 asks for half of the 40 puzzles.
    EXPECT_GE(ruledOut - turnedLoud, 50);
    EXPECT_GE(turnedLoud, 20);
}

TEST(QuickContradictions, SinglesClash) {
    struct Case {
        const char* name;
        std::vector<Single> singles;
        bool clash;
    };
    using F = SingleFound;
    // The numbers are digit, column and row, unlike the keys of Sorted, which begin with the cell.
    // The same digit in the same cell is agreement, not a clash, even when found in two ways.
    const Case cases[] = {
        {"one cell named twice with its digit", {{5, 1, 1, F::Box}, {5, 1, 1, F::Cell}}, false},
        {"two digits for one cell", {{5, 1, 1, F::Box}, {6, 1, 1, F::Cell}}, true},
        {"one digit twice in a column", {{5, 1, 1, F::Box}, {5, 1, 9, F::Row}}, true},
        {"one digit twice in a row", {{5, 1, 4, F::Box}, {5, 9, 4, F::Column}}, true},
        {"one digit twice in a box", {{5, 1, 1, F::Row}, {5, 2, 2, F::Row}}, true},
        {"one digit in two units apart", {{5, 1, 1, F::Box}, {5, 4, 4, F::Box}}, false},
        {"two digits in one column", {{5, 1, 1, F::Box}, {6, 1, 9, F::Box}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Singles singles;
        for (const Single& s : c.singles)
            singles.items[static_cast<std::size_t>(singles.count++)] = s;
        EXPECT_EQ(SinglesClash(singles), c.clash);
    }
}

TEST(QuietBoard, BoardsThatAreNotQuiet) {
    struct Case {
        const char* name;
        void (*change)(Grid<std::int32_t>& cells, OpenDigits& open);
    };
    // Each change touches only (1, 1) of an otherwise empty board. The last one fills the cell but
    // leaves its nine digits open, so cells and open digits no longer fit together.
    const Case cases[] = {
        {"a naked single", [](Grid<std::int32_t>&, OpenDigits& open) { open[1][1] = 1u << 5; }},
        {"an empty cell without a digit",
         [](Grid<std::int32_t>&, OpenDigits& open) { open[1][1] = 0; }},
        {"a filled cell with open digits",
         [](Grid<std::int32_t>& cells, OpenDigits&) { cells[1][1] = 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid<std::int32_t> cells{};
        OpenDigits open{};
        for (int x = 1; x <= 9; ++x) {
            // Bits 1 to 9 are set and bit 0 is clear, so digit d has bit d, as in 1u << 5 for the
            // naked 5 above.
            for (int y = 1; y <= 9; ++y) open[x][y] = 0x3FEu;
        }
        // Tested before the change, so that the answer after it can only come from the change
        // itself.
        EXPECT_TRUE(QuietBoard(cells, open).Quiet()) << "the empty board is quiet";
        c.change(cells, open);
        EXPECT_FALSE(QuietBoard(cells, open).Quiet());
    }
}

}  // namespace
}  // namespace kz
