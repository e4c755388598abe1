/*
 * Checks which links BBPlot writes into a board's wire store and how FindWire looks one up again.
 * The plotting tests open a few candidates, run BBPlot with the same board as both arguments, and
 * compare the used slots, flattened by Links, with the expected list. Slot order is part of what
 * is compared: strong links come first, so they are the ones kept when the store is full. The
 * FindWire test fills slots by hand instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chains/BBPlot.h"
#include "support/OpenCandidates.h"

namespace kz {
namespace {

using testing::BoardWith;
using testing::Candidate;

using Link = std::array<int, 9>;  // digit, from x, y, to x, y, colour, style, width, shape

// Lists the used slots in slot order. WireUsed holds the digit of a link and 0 for a free slot, so
// a record left behind in a free slot is skipped.
std::vector<Link> Links(const Board& t) {
    std::vector<Link> links;
    for (int slot = 1; slot <= WireSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (t.WireUsed[i] == 0) continue;
        const WireRecord& r = t.WireRec[i];
        links.push_back({t.WireUsed[i], r.FromX, r.FromY, r.ToX, r.ToY, r.Colour, r.LineStyle,
                         r.LineWidth, r.Shape});
    }
    return links;
}

TEST(BBPlot, ClearsTheStoreWhenThereIsNothingToPlot) {
    // The three 3s all lie in box 1, one too many for a strong link, and no cell holds two
    // candidates. The link planted in slot 9 must go all the same.
    Board t = BoardWith({{3, 1, 1}, {3, 2, 2}, {3, 3, 3}});
    t.WireUsed[9] = 2;
    BBPlot(t, t);
    EXPECT_TRUE(Links(t).empty());
}

TEST(BBPlot, PlotsStrongLinksThenWeakLinksInTheirDigitsColours) {
    struct Case {
        const char* what;
        std::vector<Candidate> candidates;
        std::vector<Link> expected;
    };
    const std::vector<Case> cases{
        {"a pair in a row and a box gives one solid arc",
         {{4, 1, 1}, {4, 3, 1}},
         {{4, 1, 1, 3, 1, 4, 1, 2, 2}}},
        {"strong links sharing an end get no weak link between those ends",
         {{1, 1, 1}, {1, 5, 1}, {1, 1, 5}},
         {{1, 1, 1, 5, 1, 1, 1, 2, 2}, {1, 1, 1, 1, 5, 1, 1, 2, 2}}},
        {"two bivalue cells that see each other: one dashed link per digit",
         {{2, 4, 4}, {7, 4, 4}, {2, 6, 5}, {7, 6, 5}, {2, 5, 6}, {7, 5, 6}, {3, 5, 6}},
         {{2, 4, 4, 6, 5, 2, 2, 2, 1}, {7, 4, 4, 6, 5, 7, 2, 2, 1}}},
        {"a bivalue cell seen from strong links of both its digits",
         {{5, 2, 2}, {8, 2, 2}, {5, 2, 7}, {5, 9, 7}, {5, 2, 5}, {8, 7, 2}, {8, 7, 8}, {8, 4, 2}},
         {{5, 2, 7, 9, 7, 5, 1, 2, 2},
          {8, 7, 2, 7, 8, 8, 1, 2, 2},
          {5, 2, 7, 2, 2, 5, 2, 2, 2},
          {8, 7, 2, 2, 2, 8, 2, 2, 2}}},
    };
    // In the last case column 2 holds three 5s, so only row 7 gives a strong 5 link, (2,7) to
    // (9,7). Its end (2,7) sees the bivalue cell (2,2) and gets the dashed link; (2,5) ends no
    // strong link and gets none.
    for (const Case& c : cases) {
        Board t = BoardWith(c.candidates);
        BBPlot(t, t);
        EXPECT_EQ(Links(t), c.expected) << c.what;
    }
}

TEST(BBPlot, KeepsStrongLinksWhenTheStoreFills) {
    // Every cell holds 1 and 2; 3 sits at both ends of every row: nine strong
    // links and far more weak ones than the store holds.
    Board t = BoardWith({});
    // A 0 in the block map opens a candidate. With 1 and 2 open in all cells, neither digit has a
    // unit with just two places, so the strong links come from the 3s alone.
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) t.BaseBlockMap[1][x][y] = t.BaseBlockMap[2][x][y] = 0;
    }
    for (int y = 1; y <= 9; ++y) t.BaseBlockMap[3][1][y] = t.BaseBlockMap[3][9][y] = 0;
    BBPlot(t, t);
    const auto links = Links(t);
    ASSERT_EQ(links.size(), static_cast<std::size_t>(WireSlots));
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Element 6 is the line style: 1 is solid for a strong link, 2 dashed for a weak one. The
        // nine strong links must fill slots 1 to 9.
        EXPECT_EQ(links[i][6], i < 9 ? 1 : 2) << "slot " << i + 1;
    }
}

TEST(FindWire, FindsTheHighestSlotOfTheDigitInEitherDirection) {
    Board t;
    t.WireUsed[3] = 5;
    t.WireRec[3] = {2, 2, 6, 6, 1, 1, 1, 1};
    t.WireUsed[8] = 5;
    t.WireRec[8] = {6, 6, 2, 2, 1, 1, 1, 1};
    // Same ends as slot 3 but another digit: a search for digit 5 has to pass over this higher
    // slot and answer 8.
    t.WireUsed[9] = 4;
    t.WireRec[9] = {2, 2, 6, 6, 1, 1, 1, 1};
    EXPECT_EQ(FindWire(t, 2, 2, 6, 6, 5), 8);
    EXPECT_EQ(FindWire(t, 6, 6, 2, 2, 4), 9);
    EXPECT_EQ(FindWire(t, 2, 2, 6, 6, 7), 0);
    // Only the use mark is cleared; the record in slot 8 still matches, so the mark alone must
    // rule it out.
    t.WireUsed[8] = 0;
    EXPECT_EQ(FindWire(t, 2, 2, 6, 6, 5), 3) << "a freed slot is not found";
}

}  // namespace
}  // namespace kz
