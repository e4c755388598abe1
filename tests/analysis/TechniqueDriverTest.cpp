/*
 * Runs the technique driver on whole boards and checks at which rank it stops, which moves it
 * reports and what it leaves in the block maps. BoardOf loads a puzzle text into a fresh board and
 * Drive runs the techniques in a chosen block mode. The tests then read WazaRank for the current
 * run and MaxWazaRank for the highest rank so far. Move lists are read from index 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "BlockBuilders.h"
#include "analysis/TechniqueDriver.h"
#include "model/BoardText.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using testing::RowOfSix;

Board BoardOf(const std::string& cells) {
    Board t;
    LoadGivens(t, cells);
    return t;
}

// Options other than the block mode keep their default values.
void Drive(Board& t, BlockMode blockMode) {
    RunTechniques(t, {.blockMode = blockMode});
}

// Starts from 0, so a map without entries gives 0.
int MaxValue(const DigitMap<std::int32_t>& map) {
    int highest = 0;
    for (int d = 1; d <= 9; ++d)
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) highest = std::max(highest, map[d][x][y]);
    return highest;
}

long CountValue(const DigitMap<std::int32_t>& map, int value) {
    long n = 0;
    for (int d = 1; d <= 9; ++d)
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) n += map[d][x][y] == value;
    return n;
}

// Every field gets a value other than its default first, so a reset would show up as clearly as a
// new result.
TEST(RunTechniques, ManualModeTouchesNothing) {
    Board t = BoardOf(RowOfSix);
    t.BaseBlockMap[1][1][1] = 1;
    t.WazaBlockMap[2][2][2] = 5;
    t.WazaRank = 4;
    t.MaxWazaRank = 6;
    t.FixedMoveValue[1] = 3;
    const Board before = t;
    Drive(t, BlockMode::Manual);
    EXPECT_EQ(t.BaseBlockMap, before.BaseBlockMap);
    EXPECT_EQ(t.WazaBlockMap, before.WazaBlockMap);
    EXPECT_EQ(t.FixedMoveValue, before.FixedMoveValue);
    EXPECT_EQ(t.WazaRank, 4);
    EXPECT_EQ(t.MaxWazaRank, 6);
}

TEST(RunTechniques, BasicModeStopsAtRankOne) {
    Board t = BoardOf(std::string(81, '.'));
    Drive(t, BlockMode::Basic);
    EXPECT_EQ(t.WazaRank, 1);
    EXPECT_EQ(t.MaxWazaRank, 0);
    EXPECT_EQ(t.FixedMoveValue[1], 0);
}

TEST(RunTechniques, HardSingleFilteredAtRankOneIsReportedAtRankTwo) {
    Board t = BoardOf(RowOfSix);
    Drive(t, BlockMode::Technique);
    EXPECT_EQ(t.WazaRank, 2);
    EXPECT_EQ(t.MaxWazaRank, 2);
    ASSERT_EQ(t.FixedMoveCount, 1);
    EXPECT_EQ(t.FixedMoveKind[1], 302);
    EXPECT_EQ(t.FixedMoveX[1], 7);
    EXPECT_EQ(t.FixedMoveY[1], 1);
}

TEST(RunTechniques, FullBoardRunsEveryRankWithoutEffect) {
    Board t = BoardOf(testing::ClassicSolution);
    t.MaxWazaRank = 4;
    // A leftover entry that the run has to clear: the final comparison is with the empty map of a
    // new board.
    t.WazaBlockMap[3][3][3] = 5;
    Drive(t, BlockMode::Technique);
    EXPECT_EQ(t.WazaRank, 1);
    EXPECT_EQ(t.MaxWazaRank, 4);
    EXPECT_EQ(t.WazaBlockMap, Board{}.WazaBlockMap);
}

// Puzzles whose first step needs the given rank (from magictour top1465).
struct RankCase {
    const char* puzzle;
    // RankNoProgress stands for a run that ends without a move.
    int rank;
};

const RankCase RankCases[] = {
    {"4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........", 1},
    {".2.4....94..189.......62.5......63..3..94.5.......8.1..........8.2..4...964.....7", 5},
    {"12......9.5..9.2.3........4.3.........18.........246......67.5...2.41.7.9........", 6},
    {"........1...2.9.8..4.....7.8...9..3.9...3..642..1.6......68.5..1....53...75......", 7},
    {"4..6..3...1..2..6...8..7..19..8..5...4..5..1......2..75.....6...3..8..4......9..5", 8},
};

TEST(RunTechniques, StopsAtTheFirstRankThatRevealsAMove) {
    for (const RankCase& c : RankCases) {
        Board t = BoardOf(c.puzzle);
        Drive(t, BlockMode::Technique);
        EXPECT_EQ(t.WazaRank, c.rank) << c.puzzle;
        EXPECT_EQ(t.MaxWazaRank, c.rank) << c.puzzle;
        EXPECT_EQ(t.FixedMoveValue[1] != 0, c.rank < RankNoProgress) << c.puzzle;
        // Technique entries start at 3, because 2 marks box-line blocks, so the maps can be
        // compared with the rank only from 3 up. A run without progress is left out too.
        if (c.rank < 3 || c.rank == RankNoProgress) continue;
        // No entry may exceed the rank at which the run stopped, and that rank must have left an
        // entry of its own in both maps.
        EXPECT_EQ(MaxValue(t.BaseBlockMap), c.rank) << c.puzzle;
        EXPECT_EQ(MaxValue(t.WazaBlockMap), c.rank) << c.puzzle;
        EXPECT_GT(CountValue(t.BaseBlockMap, c.rank), 0) << c.puzzle;
    }
}

// Uses the table by index: entry 2 must stay a puzzle of rank 6 and entry 0 one of rank 1. The
// second puzzle is loaded into the same board, so the maximum has to survive both LoadGivens and a
// run that stops at rank 1.
TEST(RunTechniques, MaxRankOnlyRises) {
    Board t = BoardOf(RankCases[2].puzzle);
    Drive(t, BlockMode::Technique);
    ASSERT_EQ(t.MaxWazaRank, 6);
    LoadGivens(t, RankCases[0].puzzle);
    Drive(t, BlockMode::Technique);
    EXPECT_EQ(t.WazaRank, 1);
    EXPECT_EQ(t.MaxWazaRank, 6);
}

}  // namespace
}  // namespace kz
