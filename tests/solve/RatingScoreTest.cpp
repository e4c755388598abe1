/*
 * Checks the arithmetic of the rating on values chosen by hand, without sweeping a board. Scores
 * go to LevelOfScore and RatingLevel, tallies built by Tally go to ScoreTally, and the average of
 * cells per sweep is followed into its text, its tenfold integer and the final code. The tests
 * share no state; each is a table of inputs and expected results or a few direct calls.
 */
#include <gtest/gtest.h>

#include "solve/RatingScore.h"
#include "solve/RatingText.h"
#include "solve/SearchResult.h"

namespace kz {
namespace {

// Each pair of rows holds the last score of one level and the first of the next, so a limit moved
// by one fails: 240 is still level 1, 241 is level 2. The 99999 row shows that level 10 has no
// upper end.
TEST(RatingScore, LevelTableBoundaries) {
    const struct {
        int score;
        int level;
    } cases[] = {{0, 1},    {240, 1},  {241, 2},  {420, 2},  {421, 3},   {570, 3},   {571, 4},
                 {720, 4},  {721, 5},  {870, 5},  {871, 6},  {1050, 6},  {1051, 7},  {1290, 7},
                 {1291, 8}, {1590, 8}, {1591, 9}, {1950, 9}, {1951, 10}, {99999, 10}};
    for (const auto& c : cases) EXPECT_EQ(LevelOfScore(c.score), c.level) << c.score;
}

// The search result outranks the rest: without a unique solution the level is 0, even for an
// unfinished question with score 3000. Next comes the unfinished state, which gives 10 although
// score 100 alone would be level 1.
TEST(RatingScore, LevelOfUnfinishedAndNotUniqueQuestions) {
    EXPECT_EQ(RatingLevel(100, true, SearchUnique), 1);
    EXPECT_EQ(RatingLevel(100, false, SearchUnique), 10);
    EXPECT_EQ(RatingLevel(100, true, SearchSeveral), 0);
    EXPECT_EQ(RatingLevel(3000, false, SearchNoSolution), 0);
}

// Kinds are assigned but ranks are counted up, so {3, 3} means two rank-3 sweeps while a kind
// listed twice would keep its last count. Kinds and ranks index the tally directly and must lie
// within its arrays.
RatingTally Tally(std::initializer_list<std::pair<int, int>> kinds,
                  std::initializer_list<int> rankSweeps, int boxAndDeepSweeps) {
    RatingTally tally;
    for (const auto& [kind, count] : kinds) tally.kindCounts[kind] = count;
    for (int rank : rankSweeps) ++tally.rankSweeps[rank];
    tally.boxAndDeepSweeps = boxAndDeepSweeps;
    return tally;
}

TEST(RatingScore, ScoresAndMinutes) {
    const struct {
        const char* what;
        RatingTally tally;
        // For the first row: 8 sweeps * 16 + 20 * 3 + 10 * 2 = 208. In the second, 2 * 16 = 32,
        // three kind-221 moves at 45 give 135, and the kind-121 move adds 2.
        int base;
        // One rank-3 sweep brings 300 and two bring 600; with rank 7 the sum is 1260, which leaves
        // 960 for rank 7.
        int techniques;
        // The rows fit a division by 60, rounded to nearest with halves up: 169 / 60 = 2.8 gives
        // 3, 990 / 60 = 16.5 gives 17. Only rows with two or more rank sweeps are first pulled
        // halfway towards 720; a single sweep of 300 stays 300 and gives 5.
        int minutes;
    } cases[] = {
        // 16 per box-and-deep sweep + 3 per box single + 2 per kind-101 move.
        {"box singles only", Tally({{101, 10}, {201, 20}}, {}, 8), 208, 0, 3},
        {"pointing box singles", Tally({{221, 3}, {121, 1}}, {}, 2), 32 + 135 + 2, 0, 3},
        // Without a box single, the box-and-deep sweeps score nothing.
        {"box-and-deep sweeps without box singles", Tally({{302, 1}}, {}, 5), 100, 0, 2},
        {"every other kind once",
         Tally({{102, 1}, {122, 1}, {252, 1}, {253, 1}, {272, 1}, {273, 1}, {303, 1},
                {322, 1}, {323, 1}, {332, 1}, {333, 1}, {352, 1}, {353, 1}, {342, 1},
                {343, 1}, {362, 1}, {363, 1}, {372, 1}, {373, 1}, {392, 1}, {393, 1}},
               {}, 0),
         2 + 2 + 8 + 8 + 25 + 25 + 100 + 130 + 130 + 115 + 115 + 145 + 145 + 130 + 130 + 160 + 160 +
             130 + 130 + 160 + 160,
         0, 35},
        {"one rank-3 sweep", Tally({}, {3}, 0), 0, 300, 5},
        // Two technique sweeps: (1260 - 720) / 2 + 720 = 990 for the time.
        {"rank 7 and rank 3", Tally({}, {7, 3}, 0), 0, 1260, 17},
        // (600 - 720) / 2 + 720 = 660.
        {"two rank-3 sweeps", Tally({{101, 6}}, {3, 3}, 0), 12, 600, 11},
        {"each rank once", Tally({}, {3, 4, 5, 6, 7}, 0), 0, 3060, 32},
    };
    for (const auto& c : cases) {
        const RatingScore s = ScoreTally(c.tally);
        EXPECT_EQ(s.base, c.base) << c.what;
        EXPECT_EQ(s.techniques, c.techniques) << c.what;
        EXPECT_EQ(s.score, c.base + c.techniques) << c.what;
        EXPECT_EQ(s.minutes, c.minutes) << c.what;
    }
}

TEST(RatingText, AverageInSinglePrecision) {
    const struct {
        int empties;
        int sweeps;
        // The rows fit the average plus 0.05, cut to three characters: 49 / 20 = 2.45 becomes 2.5,
        // and 17.05 is cut to "17." with its point left standing.
        const char* text;
        // Cut, not rounded, after the same 0.05 is added, so 5 / 4 gives 12 as its text does.
        // Unlike the text, it has room for large averages: 81 gives 810.
        int timesTen;
    } cases[] = {
        {30, 10, "3.0", 30},  // 3.05f is 3.04999995...
        {49, 20, "2.5", 25},  // exactly 2.5
        {5, 4, "1.2", 12},    // 1.3f is 1.29999995...
        {59, 20, "3", 30},    // exactly 3
        {45, 20, "2.2", 22},  // 2.3f is 2.29999995...
        {51, 3, "17.", 170},  // two integer digits
        {0, 0, "0.0", 0},     // no sweep counts as one
        {81, 1, "81.", 810},
    };
    for (const auto& c : cases) {
        const float average = AverageCells(c.empties, c.sweeps);
        EXPECT_EQ(AverageText(average), c.text) << c.empties << "/" << c.sweeps;
        EXPECT_EQ(AverageTimesTen(average), c.timesTen) << c.empties << "/" << c.sweeps;
    }
}

// The level has one character, so 10 is written as A. The numbers after N and S are not padded,
// and 810 is the average of 81 cells in a single sweep.
TEST(RatingText, Codes) {
    EXPECT_EQ(FormatRatingCode(5, 4, 23, 26), "D5R4N23S26");
    EXPECT_EQ(FormatRatingCode(10, 7, 8, 22), "DAR7N8S22");
    EXPECT_EQ(FormatRatingCode(1, 1, 810, 0), "D1R1N810S0");
}

}  // namespace
}  // namespace kz
