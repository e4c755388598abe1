#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "BlockBuilders.h"
#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "model/BoardText.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

using testing::Cells;
using testing::OpenOnly;

// The entries of digit d that changed between two maps, as (x, y, new value).
std::vector<std::tuple<int, int, int>> Changes(const Board& before, const Board& after, int d) {
    std::vector<std::tuple<int, int, int>> changes;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (before.BaseBlockMap[d][x][y] != after.BaseBlockMap[d][x][y])
                changes.emplace_back(x, y, after.BaseBlockMap[d][x][y]);
    return changes;
}

std::vector<std::tuple<int, int, int>> Column(int x, int fromY, int toY, int value) {
    std::vector<std::tuple<int, int, int>> cells;
    for (int y = fromY; y <= toY; ++y) cells.emplace_back(x, y, value);
    return cells;
}

TEST(ApplyPointing, BoxDigitInOneColumnBlocksTheRestOfTheColumn) {
    Board t;
    // 7 in box 1 only at (2, 1) and (2, 3); boxes 4 and 7 have it in two columns.
    OpenOnly(t, 7, {{2, 1}, {2, 3}, {2, 4}, {1, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}, {3, 8}});
    const Board before = t;
    EXPECT_EQ(ApplyPointing(t), 1);
    EXPECT_EQ(Changes(before, t, 7), (std::vector<std::tuple<int, int, int>>{
                                         {2, 4, 2}, {2, 6, 2}, {2, 7, 2}, {2, 8, 2}, {2, 9, 2}}));
}

TEST(ApplyPointing, EveryTestReadsTheMapAsTheCallBegan) {
    Board t;
    // 5 in box 1 and in box 4 only in column 1: each box points at the other.
    OpenOnly(t, 5, {{1, 1}, {1, 2}, {1, 4}, {1, 6}});
    // 6: box 1 points down column 1 and blocks (1, 8); that leaves 6 in box 7
    // only on row 9, which must not point along row 9 in the same call.
    OpenOnly(t, 6, {{1, 1}, {1, 2}, {1, 8}, {2, 9}, {3, 9}, {5, 9}, {6, 8}});
    const Board before = t;
    ApplyPointing(t);
    auto both = Column(1, 1, 2, 2);
    for (auto cell : Column(1, 4, 4, 2)) both.push_back(cell);
    both.emplace_back(1, 6, 2);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(Changes(before, t, 5), both);
    EXPECT_EQ(Changes(before, t, 6), (std::vector<std::tuple<int, int, int>>{{1, 8, 2}}));
    const Board afterFirst = t;
    ApplyPointing(t);
    EXPECT_EQ(Changes(afterFirst, t, 6), (std::vector<std::tuple<int, int, int>>{{5, 9, 2}}));
}

TEST(ApplyClaiming, LineDigitInOneBoxBlocksTheRestOfTheBox) {
    Board t;
    // 3 in row 5 only in columns 7..9; box 6 has it open elsewhere at (7, 4) and
    // (9, 6); every other line has it open in more than one box.
    for (int x = 1; x <= 6; ++x) t.BaseBlockMap[3][x][5] = 1;
    for (auto [x, y] : Cells{{8, 4}, {9, 4}, {7, 6}, {8, 6}}) t.BaseBlockMap[3][x][y] = 1;
    const Board before = t;
    EXPECT_EQ(ApplyClaiming(t, 3), 1);
    EXPECT_EQ(Changes(before, t, 3),
              (std::vector<std::tuple<int, int, int>>{{7, 4, 3}, {9, 6, 3}}));
    const Board settled = t;
    EXPECT_EQ(ApplyClaiming(t, 3), 0);
    EXPECT_EQ(t.BaseBlockMap, settled.BaseBlockMap);
}

TEST(BoxLine, NeitherOperationRewritesABlock) {
    for (const auto& record : testing::ReadPuzzles("hard/magictour_top95.txt", 20)) {
        Board t;
        LoadGivens(t, record.puzzle);
        ComputeBaseBlocks(t);
        t.BaseBlockMap[1][1][1] = 5;  // a technique block of some rank stays as it is
        const Board before = t;
        ApplyPointing(t);
        ApplyClaiming(t, 3);
        for (int d = 1; d <= 9; ++d)
            for (int x = 1; x <= 9; ++x)
                for (int y = 1; y <= 9; ++y) {
                    const int was = before.BaseBlockMap[d][x][y], now = t.BaseBlockMap[d][x][y];
                    ASSERT_TRUE(was == now || (was == 0 && (now == 2 || now == 3)))
                        << record.puzzle << " d" << d << " (" << x << "," << y << ")";
                }
    }
}

}  // namespace
}  // namespace kz
