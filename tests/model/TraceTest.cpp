/*
 * Checks the undo trace: recording moves, backing out of them one at a time, and rebuilding the
 * list from a board. Entries are numbered from 1 up to TraceLen. A caller stores the digit in the
 * cell first and records it afterwards, which the helper Type does for these tests. A clearing is
 * recorded as a move with the value 0.
 */
#include <gtest/gtest.h>

#include "model/Trace.h"

namespace kz {
namespace {

// Keyboard entry: the cell gets the digit, then the trace records it.
void Type(Tables& t, int x, int y, int v) {
    t.CellValue[x][y] = v;
    TraceRecord(t, x, y, v);
}

TEST(TraceBack, EmptyTraceChangesNothing) {
    Tables t;
    t.CellValue[3][4] = 6;
    TraceBack(t);
    EXPECT_EQ(t.TraceLen, 0);
    EXPECT_EQ(t.CellValue[3][4], 6);
}

// Two cells are each written twice, so a step back has to find the value the cell had before. Cell
// (4,4) goes from 0 to 1 to 0, and cell (2,7) from 7 to 5 to 0.
TEST(TraceBack, UndoesOverwritesAndClearingsOneAtATime) {
    Tables t;
    Type(t, 2, 7, 5);
    Type(t, 2, 7, 7);
    Type(t, 4, 4, 1);
    Type(t, 4, 4, 0);  // Delete
    TraceBack(t);
    EXPECT_EQ(t.CellValue[4][4], 1) << "backing out a clearing restores the digit";
    TraceBack(t);
    EXPECT_EQ(t.CellValue[4][4], 0);
    TraceBack(t);
    EXPECT_EQ(t.CellValue[2][7], 5) << "an earlier move of the same cell is replayed";
    TraceBack(t);
    EXPECT_EQ(t.CellValue[2][7], 0);
    EXPECT_EQ(t.TraceLen, 0);
}

TEST(TraceBack, NeverWritesACellThatWasNotRecorded) {
    Tables t;
    // The trace knows nothing of this 9, so a step back that rebuilt the board from the trace
    // alone would lose it.
    t.CellValue[1][1] = 9;  // a given, never recorded
    Type(t, 5, 5, 3);
    TraceBack(t);
    EXPECT_EQ(t.CellValue[1][1], 9);
    EXPECT_EQ(t.CellValue[5][5], 0);
}

TEST(TraceRecord, OverflowDropsTheOldestThirtyMoves) {
    Tables t;
    for (int move = 1; move <= 299; ++move) {
        // The remainders keep column, row and digit within 1 to 9. Move 31, for example, goes to
        // column 5, row 4.
        Type(t, move % 9 + 1, (move / 9) % 9 + 1, move % 9 + 1);
        // Room for another entry must remain after each move, so the oldest ones are dropped as
        // soon as the trace is full. One drop gives 299 - 30 = 269.
        ASSERT_LT(t.TraceLen, TraceCapacity) << "after move " << move;
    }
    EXPECT_EQ(t.TraceLen, 269);
    EXPECT_EQ(t.TraceX[1], 31 % 9 + 1) << "the first remaining entry is the 31st move";
    EXPECT_EQ(t.TraceY[1], (31 / 9) % 9 + 1);
    EXPECT_EQ(t.TraceX[269], 299 % 9 + 1);
    // The entries freed by the shift must be zeroed. The OR of the three fields is 0 only if each
    // of them is 0.
    for (int i = 270; i <= TraceCapacity; ++i) {
        EXPECT_EQ(t.TraceX[i] | t.TraceY[i] | t.TraceValue[i], 0) << "entry " << i;
    }
    EXPECT_EQ(t.TraceX[TraceSlots], 0) << "slot 300 is never written";
}

TEST(RebuildTrace, ListsEnteredDigitsColumnByColumnWithoutGivens) {
    Tables t;
    // This cell is filled in first but listed second, since column 1 comes before column 3
    // whatever the row.
    t.CellValue[3][1] = 4;
    t.CellValue[1][9] = 2;
    t.CellValue[1][2] = 8;
    t.InitialSet[1][2] = 1;
    t.TraceX[5] = 7;  // stale entry that must be cleared
    RebuildTrace(t);
    ASSERT_EQ(t.TraceLen, 2);
    EXPECT_EQ((std::array{t.TraceX[1], t.TraceY[1], t.TraceValue[1]}),
              (std::array<std::int8_t, 3>{1, 9, 2}));
    EXPECT_EQ((std::array{t.TraceX[2], t.TraceY[2], t.TraceValue[2]}),
              (std::array<std::int8_t, 3>{3, 1, 4}));
    EXPECT_EQ(t.TraceX[5], 0);
}

}  // namespace
}  // namespace kz
