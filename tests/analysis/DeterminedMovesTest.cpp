/*
 * Checks the search for determined moves, where a digit has one place left in a unit or a cell one
 * digit left, and the tidying of the list it leaves. The search reads cells and block map, so
 * Analysed computes the blocks first. Its result sits in the one-based FixedMove arrays, which
 * ListOf and SetList turn into Move vectors and back. Small boards pin down kinds and order; for
 * many scattered boards UnitByUnitMoves, a slower walk of its own, supplies the expected list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "analysis/Blocks.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/TrialBoard.h"
#include "model/BoardText.h"
#include "model/DigitBits.h"
#include "support/PuzzleFiles.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using testing::RowOfSix;

// One list entry. A lower kind is an easier move: Merge puts the lowest in front, and EasyOnly
// keeps 253 but drops 301.
struct Move {
    int digit, x, y, kind;
    bool operator==(const Move&) const = default;
};

// Lets a failed comparison print moves in readable form; GoogleTest finds it because it shares the
// namespace of Move.
std::ostream& operator<<(std::ostream& os, const Move& m) {
    return os << "{d" << m.digit << " (" << m.x << "," << m.y << ") k" << m.kind << "}";
}

std::vector<Move> ListOf(const Board& t) {
    std::vector<Move> moves;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        moves.push_back(
            {t.FixedMoveValue[i], t.FixedMoveX[i], t.FixedMoveY[i], t.FixedMoveKind[i]});
    }
    return moves;
}

// Writes slots 1 to the count and leaves later ones as they are, so start from a fresh board when
// those matter.
void SetList(Board& t, const std::vector<Move>& moves) {
    t.FixedMoveCount = static_cast<int>(moves.size());
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const Move& m = moves[static_cast<std::size_t>(i - 1)];
        t.FixedMoveValue[i] = m.digit;
        t.FixedMoveX[i] = m.x;
        t.FixedMoveY[i] = m.y;
        t.FixedMoveKind[i] = m.kind;
    }
}

Board Analysed(const std::string& cells) {
    Board t;
    LoadGivens(t, cells);
    ComputeBaseBlocks(t);
    FindDeterminedMoves(t);
    return t;
}

// Box 1 holds 1..8; its last cell (3, 3) can only take 9.
const std::string BoxOfEight =
    "123......"
    "456......"
    "78......." +
    std::string(54, '.');

// The box pass finds the one place for 9 (101), then the cell pass the one digit for (3, 3) (102).
// The line passes stay silent, as 9 still has other places in row 3 and column 3. Merge keeps the
// smaller kind.
TEST(FindDeterminedMoves, BoxWithEightFilledCellsIsFoundByBoxAndCell) {
    Board t = Analysed(BoxOfEight);
    EXPECT_EQ(ListOf(t), (std::vector<Move>{{9, 3, 3, 101}, {9, 3, 3, 102}}));
    TidyDeterminedMoves(t, TidyMode::Merge);
    EXPECT_EQ(ListOf(t), (std::vector<Move>{{9, 3, 3, 101}}));
}

TEST(FindDeterminedMoves, RowSingleInARowOfSix) {
    Board t = Analysed(RowOfSix);
    EXPECT_EQ(ListOf(t), (std::vector<Move>{{7, 7, 1, 302}}));
    Board merged = t;
    TidyDeterminedMoves(merged, TidyMode::Merge);
    EXPECT_EQ(ListOf(merged), (std::vector<Move>{{7, 7, 1, 302}}));
    TidyDeterminedMoves(t, TidyMode::EasyOnly);
    EXPECT_EQ(t.FixedMoveCount, 0);
    // An empty list shows as 0 in slot 1 as well as in the count.
    EXPECT_EQ(t.FixedMoveValue[1], 0);
    EXPECT_EQ(t.FixedMoveX[1], 0);
}

TEST(FindDeterminedMoves, LineAndCellKindsFollowTheFilledCounts) {
    struct Case {
        int filled, lineKind, cellKind;
    };
    // Row 9 gets `filled` digits 1.. from the left; every digit but 9 is blocked in
    // (9, 9) by hand, so the row pass and the cell pass both report it.
    for (const Case c : {Case{3, 372, 373}, Case{4, 342, 343}, Case{5, 332, 333}, Case{6, 302, 303},
                         Case{7, 252, 253}}) {
        Board t;
        for (int x = 1; x <= c.filled; ++x) t.CellValue[x][9] = x;
        ComputeBaseBlocks(t);
        for (int x = c.filled + 1; x <= 8; ++x) t.BaseBlockMap[9][x][9] = 3;
        for (int d = 1; d <= 8; ++d) t.BaseBlockMap[d][9][9] = 3;
        FindDeterminedMoves(t);
        // The list can hold more than these two: with 7 filled, (8, 9) is left with 8 alone. So
        // the line move is searched for, while the cell move must be last, because the cell pass
        // runs last and ends at (9, 9). Row 9 is the fullest unit of that cell, so its count
        // decides both kinds.
        const auto moves = ListOf(t);
        EXPECT_NE(std::find(moves.begin(), moves.end(), Move{9, 9, 9, c.lineKind}), moves.end())
            << c.filled << " filled";
        EXPECT_EQ(moves.back(), (Move{9, 9, 9, c.cellKind})) << c.filled << " filled";
    }
}

// On the empty board a digit has nine places in a unit, on the full one none; neither is a single.
TEST(FindDeterminedMoves, EmptyAndFullBoardsGiveNoMoves) {
    const std::string full =
        "534678912672195348198342567859761423426853791713924856"
        "961537284287419635345286179";
    for (const std::string& cells : {std::string(81, '.'), full}) {
        Board t = Analysed(cells);
        EXPECT_EQ(t.FixedMoveCount, 0);
        EXPECT_EQ(t.FixedMoveValue[1], 0);
    }
}

TEST(FindDeterminedMoves, StopsAppendingWhenTheListIsFull) {
    // Every cell empty with only its solution digit open: all four passes find
    // all 81 cells, 324 finds for 200 places.
    const std::string solved =
        "534678912672195348198342567859761423426853791713924856"
        "961537284287419635345286179";
    Board t;
    // The cells stay empty and the blocks alone leave one digit open in each. As a solution has
    // each digit once per unit, each of the four passes finds 9 * 9 moves.
    for (int d = 1; d <= 9; ++d)
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                t.BaseBlockMap[d][x][y] =
                    solved[static_cast<std::size_t>((y - 1) * 9 + x - 1)] - '0' == d ? 0 : 2;
    FindDeterminedMoves(t);
    EXPECT_EQ(t.FixedMoveCount, FixedMoveCapacity);
    // Boxes (81) then columns (81) then the first 38 rows finds: row 5 ends the list.
    EXPECT_EQ(t.FixedMoveY[FixedMoveCapacity], 5);
}

// Tidying does not sort. It brings the easiest move to the front and keeps the others in order: in
// the third case the first of the two 102s passes the 252, while the second 102 and the 201 stay
// behind it.
TEST(TidyDeterminedMoves, Table) {
    struct Case {
        const char* name;
        TidyMode mode;
        std::vector<Move> before, after;
    };
    const Case cases[] = {
        {"easy only keeps the easy move of a hard-first list",
         TidyMode::EasyOnly,
         {{4, 1, 1, 372}, {6, 5, 5, 201}},
         {{6, 5, 5, 201}}},
        {"same cell, different digits: first digit, smaller kind",
         TidyMode::Merge,
         {{3, 2, 2, 302}, {8, 2, 2, 201}},
         {{3, 2, 2, 201}}},
        {"easiest first, earliest among equals",
         TidyMode::Merge,
         {{1, 1, 1, 252}, {2, 2, 2, 102}, {3, 3, 3, 102}, {4, 4, 4, 201}},
         {{2, 2, 2, 102}, {1, 1, 1, 252}, {3, 3, 3, 102}, {4, 4, 4, 201}}},
        {"easy only drops every hard kind",
         TidyMode::EasyOnly,
         {{1, 1, 1, 303}, {2, 2, 2, 372}},
         {}},
        {"easy only survivors",
         TidyMode::EasyOnly,
         {{1, 1, 1, 253}, {2, 2, 2, 301}, {3, 3, 3, 252}},
         {{3, 3, 3, 252}, {1, 1, 1, 253}}},
        {"empty list", TidyMode::EasyOnly, {}, {}},
    };
    for (const Case& c : cases) {
        Board t;
        SetList(t, c.before);
        TidyDeterminedMoves(t, c.mode);
        EXPECT_EQ(ListOf(t), c.after) << c.name;
        EXPECT_EQ(t.FixedMoveValue[1] == 0, c.after.empty()) << c.name;
        // Merge must zero the slots it frees: two moves merged into one leave slot 2 to check. For
        // EasyOnly only slot 1 of an emptied list is tested.
        for (std::size_t i = c.after.size() + 1; i <= c.before.size() && c.mode == TidyMode::Merge;
             ++i) {
            EXPECT_EQ(t.FixedMoveKind[i], 0) << c.name << ": freed slot " << i;
        }
    }
}

// The determined moves walked the plain way: every unit cell by cell in its
// own order (boxes 1, 4, 7, 2, 5, 8, 3, 6, 9 each row by row, columns top to
// bottom, rows left to right), every digit counted, then the cells.
std::vector<Move> UnitByUnitMoves(const Board& t) {
    std::vector<Move> moves;
    auto filledIn = [&](const std::vector<std::pair<int, int>>& cells) {
        int filled = 0;
        for (auto [x, y] : cells) filled += t.CellValue[x][y] > 0;
        return filled;
    };
    // The cell must be tested as well as the map: the random test drops digits into cells without
    // updating the blocks, so a filled cell can still have open entries.
    auto openAt = [&](int x, int y, int d) {
        return t.CellValue[x][y] == 0 && t.BaseBlockMap[d][x][y] == 0;
    };
    auto walk = [&](const std::vector<std::pair<int, int>>& cells, int kind) {
        for (int d = 1; d <= 9; ++d) {
            std::vector<std::pair<int, int>> at;
            for (auto [x, y] : cells) {
                if (openAt(x, y, d)) at.push_back({x, y});
            }
            if (at.size() == 1) moves.push_back({d, at[0].first, at[0].second, kind});
        }
    };
    std::vector<std::vector<std::pair<int, int>>> boxes(10), columns(10), rows(10);
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            boxes[static_cast<std::size_t>(BoxNumber(x, y))].push_back({x, y});
            columns[static_cast<std::size_t>(x)].push_back({x, y});
            rows[static_cast<std::size_t>(y)].push_back({x, y});
        }
    }
    for (int b : {1, 4, 7, 2, 5, 8, 3, 6, 9}) {
        const auto& box = boxes[static_cast<std::size_t>(b)];
        // With eight filled, the single is the last cell of its box and gets the easier kind.
        walk(box, filledIn(box) == 8 ? 101 : 201);
    }
    for (const auto* lines : {&columns, &rows}) {
        for (int k = 1; k <= 9; ++k) {
            const auto& line = (*lines)[static_cast<std::size_t>(k)];
            walk(line, LineMoveKind(filledIn(line)));
        }
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            std::vector<int> open;
            for (int d = 1; d <= 9; ++d) {
                if (openAt(x, y, d)) open.push_back(d);
            }
            if (open.size() != 1) continue;
            // The fullest of the three units sets the kind. For (3, 3) in BoxOfEight the counts
            // are box 8, column 2 and row 2, so 8 counts, and the cell kind is the 102 expected
            // above.
            const int busiest =
                std::max({filledIn(boxes[static_cast<std::size_t>(BoxNumber(x, y))]),
                          filledIn(columns[static_cast<std::size_t>(x)]),
                          filledIn(rows[static_cast<std::size_t>(y)])});
            moves.push_back({open[0], x, y, CellMoveKind(busiest)});
        }
    }
    return moves;
}

// Boards from hard puzzles with their basic blocks, then more and more blocks
// and digits scattered at random (seeded): both entry points must list what
// the plain walk lists, in the same order.
TEST(FindDeterminedMoves, ListsWhatTheUnitByUnitWalkLists) {
    // The fixed seed and plain remainders give the same boards on each run, so a failure can be
    // repeated.
    std::mt19937 random(11);
    int boards = 0;
    for (const auto& record : testing::ReadPuzzles("hard/magictour_top1465.txt", 150)) {
        Board t;
        LoadGivens(t, record.puzzle);
        ComputeBaseBlocks(t);
        for (int round = 0; round < 6; ++round) {
            // Round 0 adds nothing and tests the puzzle as loaded. Later rounds build on the same
            // board, with 8 + 16 + 24 + 32 + 40 = 120 changes by round 5.
            for (int i = 0; i < 8 * round; ++i) {
                const int d = static_cast<int>(random() % 9) + 1;
                const int x = static_cast<int>(random() % 9) + 1;
                const int y = static_cast<int>(random() % 9) + 1;
                // Every fifth change places a digit if the cell is empty and otherwise falls
                // through to a block. The digit may break the rules, which does not matter: the
                // test compares lists, not solutions.
                if (i % 5 == 4 && t.CellValue[x][y] == 0) {
                    t.CellValue[x][y] = d;
                } else {
                    // Gives values 2 to 6 over the rounds, since any non-zero entry has to count
                    // as blocked.
                    t.BaseBlockMap[d][x][y] = 1 + round;
                }
            }
            const std::vector<Move> expected = UnitByUnitMoves(t);
            FindDeterminedMoves(t);
            ASSERT_EQ(ListOf(t), expected) << record.puzzle << " round " << round;
            // The open digits come from the same cells and blocks, so this entry point has to
            // arrive at the same list.
            FindDeterminedMoves(t, OpenDigitsOf(t));
            ASSERT_EQ(ListOf(t), expected) << record.puzzle << " round " << round;
            ++boards;
        }
    }
    // 150 puzzles with 6 rounds each; a short puzzle file would otherwise pass with fewer boards
    // compared.
    EXPECT_EQ(boards, 900);
}

}  // namespace
}  // namespace kz
