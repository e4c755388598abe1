/*
 * Checks on small boards which unit forces a digit into a cell and which other places of that unit
 * are closed. Each case loads its givens, computes the basic blocks, asks ReasonFor for the reason
 * from the open digits, and hands that same reason and board to ClosedPlaces. The blocks must be
 * computed before either question, since the expected answers rest on the places they close.
 */
#include <gtest/gtest.h>

#include "analysis/Blocks.h"
#include "model/BoardText.h"
#include "walkthrough/MoveReasons.h"

namespace kz {
namespace {

// Rows of a board, top to bottom.
std::string BoardOf(std::initializer_list<const char*> rows) {
    std::string board;
    for (const char* row : rows) board += row;
    return board;
}

// A ClosedPlace without its rank, which keeps the expected tables short. Cells checks the rank
// before dropping it.
struct ClosedCell {
    int x;
    int y;
    int digit;

    friend bool operator==(const ClosedCell&, const ClosedCell&) = default;
};

// The order of the places is kept, so the expected lists fix it too. A rank other than 1 is
// recorded as a failure, but the conversion goes on and the lists are still compared.
std::vector<ClosedCell> Cells(const std::vector<ClosedPlace>& places) {
    std::vector<ClosedCell> cells;
    for (const ClosedPlace& p : places) {
        EXPECT_EQ(p.rank, 1) << p.x << "," << p.y << " " << p.digit;
        cells.push_back({p.x, p.y, p.digit});
    }
    return cells;
}

// Each board leaves digit `digit` at (x, y) forced; the first unit in the
// passes' order (box, column, row, cell) that forces it is the reason, and
// the basic blocks close every other place.
TEST(MoveReasons, TheFirstUnitInThePassesOrderAndWhatClosesItsOtherPlaces) {
    // Coordinates count from 1, column before row. Cells that already hold a digit are not listed
    // as closed: in the column case (1,2) to (1,4) hold 2, 3 and 4, so only (1,5) to (1,9) appear.
    // For a naked single the place stays (5,5) and the digit varies. The last case has an empty
    // list because the given digits fill the rest of column 1.
    const struct {
        const char* name;
        std::string board;
        int x, y, digit;
        MoveReason why;
        std::vector<ClosedCell> closed;
    } cases[] = {
        {"box single: rows 2, 3 and columns 2, 3 hold a 1",
         BoardOf({".........", "...1.....", "......1..", ".1.......", ".........", ".........",
                  "..1......", ".........", "........."}),
         1,
         1,
         1,
         {SingleFound::Box, 1},
         {{2, 1, 1}, {3, 1, 1}, {1, 2, 1}, {2, 2, 1}, {3, 2, 1}, {1, 3, 1}, {2, 3, 1}, {3, 3, 1}}},
        {"column single: the box keeps three places",
         BoardOf({".........", "2........", "3........", "4........", "...1.....", "......1..",
                  "....1....", ".......1.", ".1......."}),
         1,
         1,
         1,
         {SingleFound::Column, 1},
         {{1, 5, 1}, {1, 6, 1}, {1, 7, 1}, {1, 8, 1}, {1, 9, 1}}},
        {"row single: the box and the column keep places",
         BoardOf({".234.....", "........1", ".........", "....1....", "......1..", ".........",
                  ".....1...", ".......1.", "........."}),
         1,
         1,
         1,
         {SingleFound::Row, 1},
         {{5, 1, 1}, {6, 1, 1}, {7, 1, 1}, {8, 1, 1}, {9, 1, 1}}},
        {"naked single: 1 to 8 around the cell, 9 open elsewhere in every unit",
         BoardOf({"....4....", "....5....", "....6....", "...7.....", "123......", ".....8...",
                  ".........", ".........", "........."}),
         5,
         5,
         9,
         {SingleFound::Cell, 0},
         {{5, 5, 1}, {5, 5, 2}, {5, 5, 3}, {5, 5, 4}, {5, 5, 5}, {5, 5, 6}, {5, 5, 7}, {5, 5, 8}}},
        {"a column single that is also a naked single counts for its column",
         BoardOf({".........", "2........", "3........", "4........", "5........", "6........",
                  "7........", "8........", "9........"}),
         1,
         1,
         1,
         {SingleFound::Column, 1},
         {}},
    };
    for (const auto& c : cases) {
        Board t;
        LoadGivens(t, c.board);
        ComputeBaseBlocks(t);
        // The reason found here, not the expected one, goes on to ClosedPlaces, so a wrong reason
        // can fail both comparisons of a case.
        const MoveReason why = ReasonFor(OpenDigitsOf(t), c.x, c.y, c.digit);
        EXPECT_EQ(why, c.why) << c.name;
        EXPECT_EQ(Cells(ClosedPlaces(t, why, c.x, c.y, c.digit)), c.closed) << c.name;
    }
}

}  // namespace
}  // namespace kz
