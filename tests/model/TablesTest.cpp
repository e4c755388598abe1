/*
 * Checks three states of the Tables object in turn: freshly constructed, after SetStartupOptions,
 * and after ResetAll. The reset case dirties fields of several groups first, because a zero found
 * afterwards proves clearing only if the field was non-zero before. It then separates what belongs
 * to the board from what has to survive a reset.
 */
#include <gtest/gtest.h>

#include "model/Tables.h"

namespace kz {
namespace {

TEST(Tables, ProgramStartValues) {
    const Tables t;
    EXPECT_EQ(t.EstimatedMinutes, 999);
    EXPECT_EQ(t.GridDark, 1);
    EXPECT_EQ(t.RankCorrection, 1);
    EXPECT_EQ(t.TraceLen, 0);
    EXPECT_EQ(t.CursorX, 0);
}

TEST(SetStartupOptions, BothLoopSearchesStartWithEightLinksAndHiding) {
    Tables t;
    SetStartupOptions(t);
    EXPECT_EQ(std::tuple(t.XcycleMaxLinks, t.XcycleHideRedundant), std::tuple(8, 1));
    EXPECT_EQ(std::tuple(t.NiceLoopMaxLinks, t.NiceLoopHideRedundant), std::tuple(8, 1));
}

TEST(ResetAll, ClearsTheBoardButKeepsAnalysisAndOptions) {
    Tables t;
    SetStartupOptions(t);
    t.CellValue[2][7] = 4;
    t.InitialSet[2][7] = 1;
    t.CheckMark[9][9] = 3;
    t.BaseBlockMap[5][1][1] = 6;
    t.WazaBlockMap[5][1][1] = 6;
    t.FixedMoveValue[1] = 3;
    t.TraceLen = 12;
    t.TraceX[TraceCapacity] = 2;
    t.WireUsed[150] = 4;
    t.BlockMode = BlockMode::Technique;
    t.AnswerMode = AnswerMode::FirstMove;
    t.MaxWazaRank = 7;
    t.EstimatedMinutes = 12;
    t.CurrentFileName = "a.dat";
    ResetAll(t);
    // The three values add up to 4 + 1 + 3 = 8 before the reset, so one left behind shows in the
    // sum.
    EXPECT_EQ(t.CellValue[2][7] + t.InitialSet[2][7] + t.CheckMark[9][9], 0);
    EXPECT_EQ(t.BaseBlockMap[5][1][1], 0);
    EXPECT_EQ(t.TraceLen, 0);
    EXPECT_EQ(t.TraceX[TraceCapacity], 0);
    EXPECT_EQ(t.WireUsed[150], 0);
    EXPECT_EQ(std::tuple(t.BlockMode, t.AnswerMode, t.MaxWazaRank),
              std::tuple(BlockMode::None, AnswerMode::None, 0));
    EXPECT_TRUE(t.CurrentFileName.empty());
    EXPECT_EQ(t.CursorX, 5);
    EXPECT_EQ(t.CursorY, 5);
    // BaseBlockMap was given the same 6 at the same place and is cleared, so the two maps must not
    // be reset together.
    EXPECT_EQ(t.WazaBlockMap[5][1][1], 6);
    EXPECT_EQ(t.FixedMoveValue[1], 3);
    EXPECT_EQ(t.EstimatedMinutes, 12);
    EXPECT_EQ(t.PanelSize, 4);
    EXPECT_EQ(t.ShowBlockInfo, 1);
}

}  // namespace
}  // namespace kz
