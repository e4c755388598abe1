/*
 * Checks how contradictions are found and how trial placements use them to rule out candidates.
 * The first two tests give prepared boards to the trial check and the board check, and compare the
 * reason code and the digit, unit and cells that the finding names. The others run TrialPlacement
 * and DeepTrial, which try a digit in a cell, record a failed trial in WazaBlockMap at the current
 * rank and have to put the board back afterwards. Coordinates are (x, y) with x as the column and
 * y as the row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockBuilders.h"
#include "analysis/Contradictions.h"
#include "analysis/ReasonCodes.h"
#include "analysis/Trials.h"

namespace kz {
namespace {

using testing::CandidatesOf;
using testing::Cells;

void Block(Board& t, int d, const Cells& cells) {
    for (const auto& [x, y] : cells) t.BaseBlockMap[d][x][y] = 1;
}

Cells Line(bool column, int line, std::initializer_list<int> positions) {
    Cells cells;
    for (int p : positions) cells.push_back(column ? std::pair{line, p} : std::pair{p, line});
    return cells;
}

// Leaves digit d open in box b only at (x, y).
void BoxSingle(Board& t, int d, int b, int x, int y) {
    // Boxes are numbered row by row: box 6 gives x0 = 6 and y0 = 3, so it covers columns 7 to 9
    // and rows 4 to 6. The cell (x, y) must lie in box b, otherwise all nine cells get blocked.
    const int x0 = 3 * ((b - 1) % 3), y0 = 3 * ((b - 1) / 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            if (x0 + i != x || y0 + j != y) t.BaseBlockMap[d][x0 + i][y0 + j] = 1;
}

// What a finding names: its digit, unit and cells.
struct Named {
    // Stays 0 when the finding is about a cell, not a digit.
    int digit = 0;
    // Set only when a digit has no place, and counted within its kind: 4 for row 4, 9 for box 9.
    // The reason code tells which kind is meant.
    int unit = 0;
    std::vector<Cell> cells;
};

// The cells are compared as a list, so their order matters as well.
void ExpectNames(const Contradiction& found, const Named& named, const std::string& name) {
    EXPECT_EQ(found.digit, named.digit) << name;
    EXPECT_EQ(found.unit, named.unit) << name;
    EXPECT_EQ(std::vector<Cell>(found.Cells().begin(), found.Cells().end()), named.cells) << name;
}

struct TrialCheckCase {
    const char* name;
    void (*setup)(Board&);
    int x0, y0;
    // Expected reason codes for the same board at the two ranks, 0 for no finding.
    int atRank3, atRank5;
    Named atRank5Names;  // what the rank 5 finding names
};

// The ranks differ only for a digit determined twice: rank 3 looks at the column, row and box of
// the trial cell, rank 5 at the whole board. That is why a clash in column 9 goes unnoticed at
// rank 3 from (1, 9) but not from (9, 9). Empty cells without candidates and units without a place
// are found at both ranks, wherever they are.
const TrialCheckCase TrialCheckCases[] = {
    {"no contradiction", [](Board&) {}, 1, 9, 0, 0, {}},
    {"empty cell without candidates", [](Board& t) { CandidatesOf(t, 5, 5, ""); }, 1, 9,
     ReasonAllBlocked, ReasonAllBlocked, Named{0, 0, {{5, 5}}}},
    {"one cell determined to two digits",
     [](Board& t) {
         BoxSingle(t, 1, 1, 2, 2);
         BoxSingle(t, 2, 1, 2, 2);
     },
     9, 9, ReasonCellTwice, ReasonCellTwice, Named{0, 0, {{2, 2}}}},
    {"digit determined twice in a column away from the trial",
     [](Board& t) {
         BoxSingle(t, 7, 3, 9, 1);
         BoxSingle(t, 7, 6, 9, 5);
     },
     1, 9, 0, ReasonColumnTwice, Named{7, 0, {{9, 1}, {9, 5}}}},
    {"digit determined twice in the trial's column",
     [](Board& t) {
         BoxSingle(t, 7, 3, 9, 1);
         BoxSingle(t, 7, 6, 9, 5);
     },
     9, 9, ReasonColumnTwice, ReasonColumnTwice, Named{7, 0, {{9, 1}, {9, 5}}}},
    {"digit determined twice in the trial's row",
     [](Board& t) {
         BoxSingle(t, 7, 1, 1, 1);
         BoxSingle(t, 7, 3, 9, 1);
     },
     5, 1, ReasonRowTwice, ReasonRowTwice, Named{7, 0, {{1, 1}, {9, 1}}}},
    {"digit determined twice in the trial's box",
     [](Board& t) {
         // Column 1 keeps only (1, 1) open for 7 and row 2 only (2, 2). Each is determined by its
         // own line, and the two cells clash because both lie in box 1.
         Block(t, 7, Line(true, 1, {2, 3, 4, 5, 6, 7, 8, 9}));
         Block(t, 7, Line(false, 2, {1, 3, 4, 5, 6, 7, 8, 9}));
     },
     3, 3, ReasonBoxTwice, ReasonBoxTwice, Named{7, 0, {{1, 1}, {2, 2}}}},
    {"digit determined twice in a box away from the trial",
     [](Board& t) {
         Block(t, 7, Line(true, 1, {2, 3, 4, 5, 6, 7, 8, 9}));
         Block(t, 7, Line(false, 2, {1, 3, 4, 5, 6, 7, 8, 9}));
     },
     9, 9, 0, ReasonBoxTwice, Named{7, 0, {{1, 1}, {2, 2}}}},
    {"no place in a column",
     [](Board& t) {
         Block(t, 7, Line(true, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
     },
     1, 9, ReasonColumnNoPlace, ReasonColumnNoPlace, Named{7, 3, {}}},
    {"no place in a row",
     [](Board& t) {
         Block(t, 7, Line(false, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
     },
     1, 9, ReasonRowNoPlace, ReasonRowNoPlace, Named{7, 4, {}}},
    {"no place in a box",
     [](Board& t) {
         // Blocks eight cells of box 9 first and then the one left open, so 7 has no place there.
         BoxSingle(t, 7, 9, 7, 7);
         t.BaseBlockMap[7][7][7] = 1;
     },
     1, 9, ReasonBoxNoPlace, ReasonBoxNoPlace, Named{7, 9, {}}},
    {"a later check replaces an earlier finding",
     [](Board& t) {
         // Both faults are present at once, and the one checked later is reported.
         CandidatesOf(t, 5, 5, "");
         Block(t, 7, Line(true, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
     },
     1, 9, ReasonColumnNoPlace, ReasonColumnNoPlace, Named{7, 3, {}}},
};

TEST(CheckTrialContradiction, FindsEachContradiction) {
    for (const TrialCheckCase& c : TrialCheckCases) {
        for (const int rank : {3, 5}) {
            Board t;
            c.setup(t);
            t.WazaRank = rank;
            const Contradiction found = CheckTrialContradiction(t, {c.x0, c.y0});
            EXPECT_EQ(found.code, rank == 3 ? c.atRank3 : c.atRank5)
                << c.name << " at rank " << rank;
            // The table lists names for the rank 5 finding only, which may differ from rank 3,
            // where some cases find nothing.
            if (rank == 5) ExpectNames(found, c.atRank5Names, c.name);
        }
    }
}

struct BoardCheckCase {
    const char* name;
    void (*setup)(Board&);
    int code;
    Named names;
};

const BoardCheckCase BoardCheckCases[] = {
    {"no contradiction", [](Board&) {}, 0, {}},
    {"empty cell without candidates", [](Board& t) { CandidatesOf(t, 5, 5, ""); }, ReasonAllBlocked,
     Named{0, 0, {{5, 5}}}},
    {"move that disagrees with its cell",
     [](Board& t) {
         // The cell holds 3 while the only listed move puts 4 there.
         t.CellValue[5][5] = 3;
         t.FixedMoveCount = 1;
         t.FixedMoveValue[1] = 4;
         t.FixedMoveX[1] = 5;
         t.FixedMoveY[1] = 5;
     },
     ReasonCellTwice, Named{0, 0, {{5, 5}}}},
    {"no place in a row",
     [](Board& t) {
         Block(t, 2, Line(false, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
     },
     ReasonRowNoPlace, Named{2, 6, {}}},
    {"digit twice in a column",
     [](Board& t) {
         t.CellValue[1][1] = 5;
         t.CellValue[1][9] = 5;
     },
     ReasonColumnTwice, Named{5, 0, {{1, 1}, {1, 9}}}},
    {"digit twice in a row",
     [](Board& t) {
         t.CellValue[1][1] = 5;
         t.CellValue[9][1] = 5;
     },
     ReasonRowTwice, Named{5, 0, {{1, 1}, {9, 1}}}},
    // Box 1 is unit 1, column 2 unit 2: the later unit's finding stands.
    {"digit twice in a box, then in a column",
     [](Board& t) {
         // The 5 at (2, 2) takes part in both clashes, with (1, 1) in the box and with (2, 8) in
         // the column.
         t.CellValue[1][1] = 5;
         t.CellValue[2][2] = 5;
         t.CellValue[2][8] = 5;
     },
     ReasonColumnTwice, Named{5, 0, {{2, 2}, {2, 8}}}},
};

TEST(CheckBoardContradiction, FindsEachContradiction) {
    for (const BoardCheckCase& c : BoardCheckCases) {
        Board t;
        c.setup(t);
        const Contradiction found = CheckBoardContradiction(t);
        EXPECT_EQ(found.code, c.code) << c.name;
        ExpectNames(found, c.names, c.name);
    }
}

// The digits other than 1 of (5, 1) are blocked by an earlier technique (a
// box-line block in BaseBlockMap, or a WazaBlockMap entry of some rank): 1 at
// (1, 1) then leaves (5, 1) without candidates and no determined move appears.
struct KeptBlockCase {
    int value;  // 2: box-line block, 3.. technique entry
    int rank;
    bool ruledOut;
};

TEST(TrialPlacement, KeepsTheBlocksOfTheLowerRanks) {
    // A block counts in the trial only if its value is below the current rank: 3 is kept at rank
    // 4, but not at rank 3. With the blocks ignored, (5, 1) still has other candidates and the
    // trial of 1 finds no contradiction.
    const KeptBlockCase cases[] = {{2, 3, true}, {3, 3, false}, {3, 4, true}, {4, 4, false},
                                   {3, 5, true}, {4, 5, true},  {5, 5, false}};
    for (const KeptBlockCase& c : cases) {
        Board t;
        t.WazaRank = c.rank;
        for (int d = 2; d <= 9; ++d) {
            (c.value == 2 ? t.BaseBlockMap : t.WazaBlockMap)[d][5][1] = c.value;
        }
        // The trial works on the board itself, so the copy shows whether it restored the blocks.
        const auto blocksBefore = t.BaseBlockMap;
        TrialPlacement(t);
        EXPECT_EQ(t.WazaBlockMap[1][1][1], c.ruledOut ? c.rank : 0)
            << "value " << c.value << " at rank " << c.rank;
        EXPECT_EQ(t.BaseBlockMap, blocksBefore);
        EXPECT_EQ(t.CellValue, Board{}.CellValue);
    }
}

// (5, 1) and (8, 1) hold only 1 and 2 (box-line blocks). Trying 1 at (1, 1)
// makes both cells 2: a pass of determined moves puts 2 twice into row 1.
Board PairInRowOne() {
    Board t;
    CandidatesOf(t, 5, 1, "12", 2);
    CandidatesOf(t, 8, 1, "12", 2);
    return t;
}

// A pass places the moves that are determined after the trial digit. The contradiction check is
// skipped when the last pass changed nothing, even if a clash is already on the board.
TEST(DeepTrial, TestsOnlyWhenTheLastPassFoundMovesOrClaimingBlocked) {
    struct Case {
        const char* name;
        Board board;
        int rank;
        int highSensitivity;
        bool ruledOut;
    };
    Board noCandidate;
    CandidatesOf(noCandidate, 5, 1, "1", 2);
    // Rank 6 makes one pass and rank 7 two. For the pair, the first pass sets (5, 1) and (8, 1) to
    // 2, which leaves no move for the second, so rank 7 misses the clash that rank 6 finds. With
    // high sensitivity, claiming blocks something in that pass and the check takes place after
    // all.
    const Case cases[] = {
        {"cell without candidates and no move", noCandidate, 6, 0, false},
        {"one pass finds the clash", PairInRowOne(), 6, 0, true},
        {"second pass finds no move", PairInRowOne(), 7, 0, false},
        {"second pass finds no move, claiming blocks", PairInRowOne(), 7, 1, true},
    };
    for (const Case& c : cases) {
        Board t = c.board;
        t.WazaRank = c.rank;
        DeepTrial(t, c.rank, c.highSensitivity == 1);
        EXPECT_EQ(t.WazaBlockMap[1][1][1], c.ruledOut ? c.rank : 0) << c.name;
        EXPECT_EQ(t.CellValue, Board{}.CellValue) << c.name;
    }
    // The same board that DeepTrial leaves alone in the first case.
    Board t = noCandidate;
    t.WazaRank = 3;
    TrialPlacement(t);
    EXPECT_EQ(t.WazaBlockMap[1][1][1], 3) << "the trial placement tests without a move";
}

// After the call, BaseBlockMap holds the entries of the earlier ranks together with the new one of
// rank 6.
TEST(DeepTrial, LeavesEveryTechniqueEntryInTheBlockMap) {
    Board t = PairInRowOne();
    t.WazaRank = 6;
    t.WazaBlockMap[3][2][5] = 3;
    t.WazaBlockMap[4][2][6] = 4;
    t.WazaBlockMap[5][2][7] = 5;
    DeepTrial(t, 6, false);
    EXPECT_EQ(t.BaseBlockMap[3][2][5], 3);
    EXPECT_EQ(t.BaseBlockMap[4][2][6], 4);
    EXPECT_EQ(t.BaseBlockMap[5][2][7], 5);
    EXPECT_EQ(t.BaseBlockMap[1][1][1], 6);
    EXPECT_EQ(t.WazaBlockMap[3][5][1], 2) << "box-line blocks are recorded as rank 2";
    EXPECT_EQ(t.BaseBlockMap[3][5][1], 2);
    // The trial of 1 at (1, 1) blocks 1 at (5, 1) for a while; a value left here would mean that
    // the trial was not undone.
    EXPECT_EQ(t.BaseBlockMap[1][5][1], 0);
}

}  // namespace
}  // namespace kz
