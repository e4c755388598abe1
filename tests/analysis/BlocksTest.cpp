/*
 * Checks the block map, where 0 means open, 1 a basic block and 2 or more the rank of a technique.
 * ComputeBaseBlocks builds the map afresh from the cells, MarkPlacement carries it on after one
 * placement, and MergeTechniqueBlocks brings in ranks from WazaBlockMap. Most boards are set by
 * hand; real puzzles serve to compare the step-by-step upkeep with a full rebuild.
 */
#include <gtest/gtest.h>

#include "analysis/Blocks.h"
#include "model/BoardText.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

int CountValue(const Board& t, int value) {
    int n = 0;
    for (int d = 1; d <= 9; ++d)
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) n += t.BaseBlockMap[d][x][y] == value;
    return n;
}

TEST(ComputeBaseBlocks, EmptyBoardLeavesEveryDigitACandidate) {
    Board t;
    // A leftover technique block, which the rebuild must wipe out.
    t.BaseBlockMap[3][3][3] = 5;
    ComputeBaseBlocks(t);
    EXPECT_EQ(CountValue(t, 0), 729);
}

TEST(ComputeBaseBlocks, OneDigitBlocksItsUnitsAndItsCell) {
    Board t;
    t.CellValue[1][1] = 5;
    ComputeBaseBlocks(t);
    // Digit 5 is blocked in 9 cells of the column, 8 more of the row and 4 more of the box, 21 in
    // all; the other 8 digits are blocked in the cell itself.
    EXPECT_EQ(CountValue(t, 1), 21 + 8);
    EXPECT_EQ(t.BaseBlockMap[5][1][9], 1);
    EXPECT_EQ(t.BaseBlockMap[5][9][1], 1);
    EXPECT_EQ(t.BaseBlockMap[5][3][3], 1);
    EXPECT_EQ(t.BaseBlockMap[5][4][4], 0);
    EXPECT_EQ(t.BaseBlockMap[2][1][1], 1);
}

TEST(ComputeBaseBlocks, ColumnFirstAddressing) {
    Board t;
    LoadGivens(t, std::string(54, '.') + ".4" + std::string(25, '.'));  // row 7, column 2
    ASSERT_EQ(t.CellValue[2][7], 4);
    ComputeBaseBlocks(t);
    EXPECT_EQ(t.BaseBlockMap[4][2][1], 1) << "column 2 is blocked";
    EXPECT_EQ(t.BaseBlockMap[4][9][7], 1) << "row 7 is blocked";
    // The swapped address, which would be blocked if x and y changed places.
    EXPECT_EQ(t.BaseBlockMap[4][7][2], 0);
}

TEST(ComputeBaseBlocks, RuleViolationOnlyWritesOnes) {
    Board t;
    t.CellValue[1][1] = 3;
    t.CellValue[5][1] = 3;
    ComputeBaseBlocks(t);
    // Both 3s stand in row 1. Blocks added up per digit would reach 2 there, which reads as a
    // technique rank.
    EXPECT_EQ(CountValue(t, 0) + CountValue(t, 1), 729);
}

TEST(MarkPlacement, MatchesAFullRebuildOnRealPuzzles) {
    for (const auto& record : testing::ReadPuzzles("graded/kaggle3m_curated_5000.txt", 40)) {
        Board t;
        LoadGivens(t, record.puzzle);
        ComputeBaseBlocks(t);
        const std::string& solution = record.columns.at(0);
        for (int i = 0; i < 81; ++i) {
            const int x = i % 9 + 1, y = i / 9 + 1;
            if (t.CellValue[x][y] != 0) continue;
            const int d = solution[static_cast<std::size_t>(i)] - '0';
            // The digit goes in before the copy is made, since the rebuild reads it from the
            // cells.
            t.CellValue[x][y] = d;
            MarkPlacement(t, x, y, d);
            Board rebuilt = t;
            ComputeBaseBlocks(rebuilt);
            ASSERT_EQ(t.BaseBlockMap, rebuilt.BaseBlockMap) << record.puzzle << " cell " << i;
        }
    }
}

TEST(MarkPlacement, KeepsTechniqueBlocks) {
    Board t;
    // Shares no unit with (1, 1); a full rebuild would reset it to 0.
    t.BaseBlockMap[7][9][9] = 4;
    t.CellValue[1][1] = 7;
    MarkPlacement(t, 1, 1, 7);
    EXPECT_EQ(t.BaseBlockMap[7][9][9], 4);
    EXPECT_EQ(t.BaseBlockMap[7][1][9], 1);
}

TEST(SeenDigits, CollectsColumnRowAndBox) {
    Board t;
    t.CellValue[5][1] = 1;  // column 5
    t.CellValue[9][4] = 2;  // row 4
    t.CellValue[6][6] = 3;  // box 5
    t.CellValue[5][4] = 4;  // the cell itself
    t.CellValue[1][1] = 5;  // unrelated
    const DigitFlags seen = SeenDigits(t, 5, 4);
    // Indexed by digit, with slot 0 unused; the cell's own 4 counts as seen.
    EXPECT_EQ(seen, (DigitFlags{0, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
}

TEST(BoxOfCell, BandsAndReadingOrderNumbers) {
    struct Case {
        int x, y, bx, by, number;
    };
    for (const Case c : {Case{1, 1, 1, 1, 1}, Case{4, 9, 2, 3, 8}, Case{3, 4, 1, 2, 4},
                         Case{7, 3, 3, 1, 3}, Case{9, 9, 3, 3, 9}, Case{6, 6, 2, 2, 5}}) {
        const BoxCoords box = BoxOfCell(c.x, c.y);
        EXPECT_EQ(box.bx, c.bx) << c.x << "," << c.y;
        EXPECT_EQ(box.by, c.by) << c.x << "," << c.y;
        // Numbers run along the bands: (4, 9) has bx 2 and by 3, so 3 * (3 - 1) + 2 = 8.
        EXPECT_EQ(BoxNumber(c.x, c.y), c.number) << c.x << "," << c.y;
    }
}

TEST(MergeTechniqueBlocks, CopiesRanksTwoToLimitOnly) {
    Board t;
    for (int rank = 1; rank <= 7; ++rank) t.WazaBlockMap[rank][rank][1] = rank;
    // Rank 6 lies above the limit of 4, so this 1 must survive the merge.
    t.BaseBlockMap[6][6][1] = 1;
    MergeTechniqueBlocks(t, 4);
    for (int rank = 1; rank <= 7; ++rank) {
        const int expected = (rank >= 2 && rank <= 4) ? rank : (rank == 6 ? 1 : 0);
        EXPECT_EQ(t.BaseBlockMap[rank][rank][1], expected) << "rank " << rank;
    }
}

}  // namespace
}  // namespace kz
