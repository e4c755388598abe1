// The chain searches on small constructed boards: what the hide rules, the
// unit use limits, the closing mode and the maximum length let the user see,
// and how the driver treats the block map.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "analysis/TechniqueDriver.h"
#include "chains/ChainBoard.h"
#include "chains/ChainSearch.h"
#include "support/OpenCandidates.h"

namespace kz {
namespace {

using testing::BoardWith;
using testing::Candidate;

// The search's options, the scan of start cells beginning at `start`.
ChainOptions Options(int maxLinks, bool hide, bool grouping, Cell start = {1, 1}) {
    // Fields not named here keep their defaults; the rank correction test sets its own afterwards.
    return {.maxLinks = maxLinks,
            .hide = hide,
            .grouping = grouping,
            .startX = start.x,
            .startY = start.y};
}

// Accepts each loop it is shown, so the search must run to its end and report as many loops as
// were collected. The board is passed by reference, so the caller can read from it afterwards what
// the search wrote.
std::vector<LoopFound> AllLoops(Board& t, ChainMode mode, ChainOptions options) {
    std::vector<LoopFound> loops;
    const ChainSearchEnd end =
        ChainSearch(t, mode, options, [&](const Board&, const LoopFound& loop) {
            loops.push_back(loop);
            return true;
        });
    EXPECT_TRUE(end.ranToEnd);
    EXPECT_EQ(end.loopsShown, static_cast<int>(loops.size()));
    return loops;
}

// Digit 1 on the corners of a rectangle: four strong links, nothing to eliminate.
Board Rectangle() {
    // Rows 1 and 5 and columns 1 and 5 hold exactly two 1s each, so there is no further 1 that a
    // loop could remove.
    return BoardWith({{1, 1, 1}, {1, 5, 1}, {1, 1, 5}, {1, 5, 5}});
}

TEST(XcycleSearch, HidesALoopOfStrongLinksOnly) {
    Board t = Rectangle();
    // A planted link that shows whether the store was touched: it must survive a search that shows
    // nothing and vanish once a loop is written.
    t.WireUsed[7] = 3;
    EXPECT_TRUE(AllLoops(t, ChainMode::Xcycle, Options(8, true, true)).empty());
    EXPECT_EQ(t.WireUsed[7], 3) << "no loop shown leaves the store alone";

    const auto loops = AllLoops(t, ChainMode::Xcycle, Options(8, false, true));
    // A set, because the same cell may start more than one of the loops shown.
    std::set<std::pair<int, int>> starts;
    for (const LoopFound& loop : loops) {
        EXPECT_EQ(loop.links, 4);
        EXPECT_EQ(loop.kind, LoopKind::Continuous);
        starts.insert({loop.startX, loop.startY});
    }
    EXPECT_EQ(starts.size(), 4u) << "without hiding, every cell of the loop starts it";
    EXPECT_EQ(t.WireUsed[7], 0) << "a loop shown replaces the store";
}

TEST(XcycleSearch, ShowsAnEliminatingLoopOnceFromItsFirstCellInScanOrder) {
    // A third 1 in row 1 makes the row's link weak by nature.
    for (const auto& [cursor, start] :
         {std::pair{Cell{1, 1}, Cell{1, 1}}, std::pair{Cell{5, 5}, Cell{5, 5}},
          std::pair{Cell{2, 1}, Cell{5, 1}}}) {
        // Row 1 now has three 1s, so its link can only be weak, and the 1 at (9,1) can be
        // eliminated. A scan from (2,1), which is no candidate, has to move on to (5,1).
        Board t = BoardWith({{1, 1, 1}, {1, 5, 1}, {1, 9, 1}, {1, 1, 5}, {1, 5, 5}});
        const auto loops = AllLoops(t, ChainMode::Xcycle, Options(8, true, true, cursor));
        ASSERT_EQ(loops.size(), 1u);
        const LoopFound& loop = loops[0];
        EXPECT_EQ((Cell{loop.startX, loop.startY}), start);
        const ChainEntry &second = loop.entries[2], &last = loop.entries[4];
        // Settles which of the two directions is shown: the one whose first node after the start
        // comes earlier in the counting order than the node before the return. From (1,1) that
        // means going to (5,1) first and coming back from (1,5).
        EXPECT_LT(CounterIndex(second.cell), CounterIndex(last.cell));
        // With hiding off, the same loop turns up more than once, which shows that the single
        // result above is the work of the hide rule.
        EXPECT_GT(AllLoops(t, ChainMode::Xcycle, Options(8, false, true)).size(), 1u);
    }
}

TEST(XcycleSearch, WritesTheLoopAsRedLinks) {
    Board t = BoardWith({{1, 1, 1}, {1, 5, 1}, {1, 9, 1}, {1, 1, 5}, {1, 5, 5}});
    const auto loops = AllLoops(t, ChainMode::Xcycle, Options(8, true, true));
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ((Cell{loops[0].startX, loops[0].startY}), (Cell{1, 1}));
    // From (1,1): weak along row 1, strong down column 5, weak along row 5,
    // strong up column 1; odd slots run forwards, even slots backwards.
    const std::vector<WireRecord> expected{{1, 1, 5, 1, 1, 2, 2, 2},
                                           {5, 5, 5, 1, 1, 1, 2, 2},
                                           {5, 5, 1, 5, 1, 2, 2, 2},
                                           {1, 1, 1, 5, 1, 1, 2, 2}};
    // Row 5 holds only two 1s, yet its link is expected in slot 3 with the dashed style 2: the
    // role a link plays in the loop decides its style, not what its unit would allow.
    for (int slot = 1; slot <= 4; ++slot) {
        const WireRecord& r = t.WireRec[static_cast<std::size_t>(slot)];
        const WireRecord& e = expected[static_cast<std::size_t>(slot - 1)];
        EXPECT_EQ(t.WireUsed[static_cast<std::size_t>(slot)], 1);
        EXPECT_EQ((std::array{r.FromX, r.FromY, r.ToX, r.ToY, r.Colour, r.LineStyle, r.LineWidth,
                              r.Shape}),
                  (std::array{e.FromX, e.FromY, e.ToX, e.ToY, e.Colour, e.LineStyle, e.LineWidth,
                              e.Shape}))
            << "slot " << slot;
    }
    // Four links fill slots 1 to 4, and without group nodes no further line follows.
    EXPECT_EQ(t.WireUsed[5], 0);
    EXPECT_EQ(t.CurrentWire, 4) << "the last link written is current";
}

TEST(XcycleSearch, NeverShowsALoopThroughTwoNonNeighbouringNodesOfOneBox) {
    // A six-link loop (1,1) (7,1) (7,2) (2,2) (2,8) (1,8) whose nodes (1,1) and
    // (2,2) share box 1; the two four-link loops it contains are real.
    Board t = BoardWith({{1, 1, 1}, {1, 7, 1}, {1, 7, 2}, {1, 2, 2}, {1, 2, 8}, {1, 1, 8}});
    // A maximum of 18 leaves ample room for six links, so the length limit cannot be what keeps
    // the long loop away. The two short ones both use the box link between (1,1) and (2,2).
    const auto loops = AllLoops(t, ChainMode::Xcycle, Options(18, false, false));
    ASSERT_FALSE(loops.empty());
    for (const LoopFound& loop : loops) EXPECT_EQ(loop.links, 4);
}

TEST(XcycleSearch, MaximumLinksBoundsTheLoopsShown) {
    // Rows 1, 5, 9 and columns 1, 5, 9 each hold two 1s: one six-link loop.
    Board t = BoardWith({{1, 1, 1}, {1, 5, 1}, {1, 5, 5}, {1, 9, 5}, {1, 9, 9}, {1, 1, 9}});
    // The six cells lie in six different boxes, so no box link offers a shortcut, and maxima of 4
    // and 5 must both come back empty.
    EXPECT_TRUE(AllLoops(t, ChainMode::Xcycle, Options(4, false, true)).empty());
    EXPECT_TRUE(AllLoops(t, ChainMode::Xcycle, Options(5, false, true)).empty());
    const auto loops = AllLoops(t, ChainMode::Xcycle, Options(6, false, true));
    ASSERT_FALSE(loops.empty());
    for (const LoopFound& loop : loops) EXPECT_EQ(loop.links, 6);
}

TEST(XcycleSearch, GroupNodesAreDrawnAsBlueDashDotLines) {
    // Row 1 holds 1 at (1,1) and in the segment (4,1),(5,1), a strong link to a
    // row group; box 2 links the group to (6,3), row 3 to (1,3), column 1 back.
    Board t = BoardWith({{1, 1, 1}, {1, 4, 1}, {1, 5, 1}, {1, 6, 3}, {1, 1, 3}});
    // With single cells only, row 1 and box 2 each have three places for the 1, so neither gives a
    // strong link.
    EXPECT_TRUE(AllLoops(t, ChainMode::Xcycle, Options(8, false, false)).empty());
    int grouped = 0;
    // Calls the search directly, because the lines have to be read inside the callback, while the
    // loop concerned is on the board.
    ChainSearch(t, ChainMode::Xcycle, Options(8, false, true),
                [&](const Board& searched, const LoopFound& loop) {
                    EXPECT_EQ(loop.links, 4);
                    // Group lines come after the links: with four links in slots 1 to 4, the line
                    // of the loop's only group is in slot 5.
                    const auto i = static_cast<std::size_t>(loop.links + 1);
                    for (int j = 1; j <= loop.links; ++j) {
                        if (loop.entries[static_cast<std::size_t>(j)].kind != NodeKind::RowGroup)
                            continue;
                        ++grouped;
                        const WireRecord& r = searched.WireRec[i];
                        EXPECT_EQ(searched.WireUsed[i], 1);
                        // The line runs between the group's two candidates, (4,1) and (5,1), in
                        // colour 4, style 3 and shape 1. The width is left out of the comparison.
                        EXPECT_EQ((std::array{r.FromX, r.FromY, r.ToX, r.ToY, r.Colour, r.LineStyle,
                                              r.Shape}),
                                  (std::array<std::int8_t, 7>{4, 1, 5, 1, 4, 3, 1}));
                    }
                    return true;
                });
    // Proves that the comparison in the callback was reached at least once.
    EXPECT_GT(grouped, 0);
}

TEST(ChainSearch, DecliningEndsTheSearchWithTheLoopLeftOnTheBoard) {
    Board t = Rectangle();
    int calls = 0;
    // Hiding is off because the rectangle would otherwise show nothing. It has further loops to
    // offer, so a single call shows that the answer false was obeyed.
    const ChainSearchEnd end = ChainSearch(t, ChainMode::Xcycle, Options(8, false, true),
                                           [&](const Board&, const LoopFound&) {
                                               ++calls;
                                               return false;
                                           });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(end.ranToEnd);
    EXPECT_EQ(t.WireUsed[1], 1);
}

TEST(ChainSearch, IgnoresTheHighestRanksAndLeavesTheBlockMap) {
    // (5,5) is blocked only by rank 5, the highest value on the board.
    Board t = Rectangle();
    t.BaseBlockMap[1][5][5] = 5;
    t.BaseBlockMap[2][3][3] = 4;
    // A full copy, compared after both searches: the changed ranks may be seen on the board given
    // to the callback but must not remain on the caller's.
    const DigitMap<std::int32_t> before = t.BaseBlockMap;
    for (const int correction : {0, 1}) {
        ChainOptions options = Options(8, false, true);
        options.rankCorrection = correction;
        int loops = 0;
        ChainSearch(t, ChainMode::Xcycle, options, [&](const Board& searched, const LoopFound&) {
            EXPECT_EQ(searched.BaseBlockMap[1][5][5], 0) << "rank 5 dropped";
            EXPECT_EQ(searched.BaseBlockMap[2][3][3], 4) << "rank 4 stays";
            ++loops;
            return true;
        });
        // With a correction of 0, (5,5) stays blocked, three corners make no loop and the callback
        // does not run. With 1, rank 5 is dropped, which completes the rectangle; the checks
        // inside the callback apply to this round.
        EXPECT_EQ(loops > 0, correction == 1);
        EXPECT_EQ(t.BaseBlockMap, before);
    }
}

// Four bivalue cells in a ring: 1-2, 2-3, 3-4, 4-1.
Board BivalueRing() {
    // The cells are (1,1) with 1 and 2, (5,1) with 2 and 3, (5,5) with 3 and 4, and (1,5) with 4
    // and 1. Neighbours share one digit, and it has no other place in their common row or column.
    return BoardWith(
        {{1, 1, 1}, {2, 1, 1}, {2, 5, 1}, {3, 5, 1}, {3, 5, 5}, {4, 5, 5}, {4, 1, 5}, {1, 1, 5}});
}

TEST(NiceLoopSearch, HidesAContinuousLoopThatEliminatesNothing) {
    Board t = BivalueRing();
    // The shared digits have no third place in their units and the cells no third candidate, so
    // there is nothing to remove and the loop is hidden.
    EXPECT_TRUE(AllLoops(t, ChainMode::NiceLoop, Options(8, true, false)).empty());
    const auto loops = AllLoops(t, ChainMode::NiceLoop, Options(8, false, false));
    ASSERT_FALSE(loops.empty());
    for (const LoopFound& loop : loops) {
        EXPECT_EQ(loop.links, 4) << "a step with a digit switch counts once";
        EXPECT_EQ(loop.kind, LoopKind::Continuous);
    }
}

TEST(NiceLoopSearch, ShowsALoopWithAWeakUnitLinkOnceInOneColourPerDigit) {
    // A third 2 in row 1 lets the loop eliminate 2 from (9,1).
    Board t = BivalueRing();
    // Puts 2 and 5 in (9,1). The 2 gives row 1 a third place for that digit; the 5 occurs nowhere
    // else, so it opens no other way round.
    t.BaseBlockMap[2][9][1] = 0;
    t.BaseBlockMap[5][9][1] = 0;
    const auto loops = AllLoops(t, ChainMode::NiceLoop, Options(8, true, false));
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].kind, LoopKind::Continuous);
    EXPECT_EQ((Cell{loops[0].startX, loops[0].startY}), (Cell{1, 1}));
    for (int slot = 1; slot <= 4; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        // WireUsed holds the digit of the link, so this ties the colour to the digit. An X-cycle
        // draws its links in colour 1 instead.
        EXPECT_EQ(t.WireRec[i].Colour, t.WireUsed[i]) << "slot " << slot;
    }
}

TEST(NiceLoopSearch, NoLoopOnABoardWithoutLinks) {
    // The two candidates differ in digit and share no unit, so neither search can take a first
    // step. The mark planted in slot 1 must outlast both.
    Board t = BoardWith({{1, 1, 1}, {2, 9, 9}});
    t.WireUsed[1] = 4;
    EXPECT_TRUE(AllLoops(t, ChainMode::NiceLoop, Options(18, false, false)).empty());
    EXPECT_TRUE(AllLoops(t, ChainMode::Xcycle, Options(18, false, true)).empty());
    EXPECT_EQ(t.WireUsed[1], 4);
}

}  // namespace
}  // namespace kz
