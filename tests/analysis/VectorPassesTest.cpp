/*
 * Compares the fast row tallies and board scan with their one-by-one counterparts on 3000 random
 * boards each. MakeRandomBoard supplies the input, and the two versions must agree in every result
 * field that is compared. The seeds are fixed, so a failing index points to the same board in each
 * run.
 */
#include <gtest/gtest.h>

#include <random>

#include "analysis/BoardScan.h"
#include "analysis/RowTallies.h"

namespace kz {
namespace {

// A board of random values (mostly empty, some outside 1..9) and random open
// digits. Half the boards have no cell with fewer than two open digits; on
// the others a few cells have one open digit or none.
struct RandomBoard {
    Grid<std::int32_t> cells{};
    OpenDigits open{};
};

RandomBoard MakeRandomBoard(std::mt19937& random) {
    RandomBoard b;
    const bool thinCells = random() % 2 == 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const unsigned roll = random() % 16;
            // Of 16 rolls, ten leave the cell empty, four give a digit from 1 to 9 and two give a
            // number from -10 to 19, to cover values that are not digits.
            b.cells[x][y] = roll < 10   ? 0
                            : roll < 14 ? static_cast<std::int32_t>(random() % 9 + 1)
                                        : static_cast<std::int32_t>(random() % 30) - 10;
            const bool thin = thinCells && random() % 40 == 0;
            // A thin cell has no open digit or just one. Any other gets a random set in bits 1 to
            // 9, and 0x6 adds digits 1 and 2, so at least two are open.
            b.open[x][y] =
                thin ? (random() % 2 == 0 ? 0u : DigitBit(static_cast<int>(random() % 9) + 1))
                     : (random() & 0x3FEu) | 0x6u;
        }
    }
    return b;
}

TEST(VectorPasses, RowTalliesAgreeWithOneByOne) {
    std::mt19937 random(11);
    int naked = 0;
    for (int i = 0; i < 3000; ++i) {
        const RandomBoard b = MakeRandomBoard(random);
        const RowTallies fast = TallyRows(b.open), slow = TallyRowsOneByOne(b.open);
        ASSERT_EQ(fast.once, slow.once) << i;
        ASSERT_EQ(fast.twice, slow.twice) << i;
        ASSERT_EQ(fast.naked, slow.naked) << i;
        naked += fast.naked ? 1 : 0;
    }
    // Both answers have to occur often, or agreement on this flag would prove little.
    EXPECT_GT(naked, 500);
    EXPECT_LT(naked, 2500);
}

TEST(VectorPasses, BoardScanAgreesWithOneByOne) {
    std::mt19937 random(12);
    int stuck = 0;
    for (int i = 0; i < 3000; ++i) {
        const RandomBoard b = MakeRandomBoard(random);
        const BoardScan fast = ScanBoard(b.cells, b.open),
                        slow = ScanBoardOneByOne(b.cells, b.open);
        ASSERT_EQ(fast.columns, slow.columns) << i;
        ASSERT_EQ(fast.rows, slow.rows) << i;
        ASSERT_EQ(fast.boxes, slow.boxes) << i;
        ASSERT_EQ(fast.cellWithoutCandidate, slow.cellWithoutCandidate) << i;
        stuck += fast.cellWithoutCandidate ? 1 : 0;
    }
    EXPECT_GT(stuck, 300);
    EXPECT_LT(stuck, 2500);
}

}  // namespace
}  // namespace kz
