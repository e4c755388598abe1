#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "model/BoardText.h"
#include "solve/RatingSweeps.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

int PointingKindCount(const RatingTally& tally) {
    int count = 0;
    for (int kind : {121, 122, 221, 272, 273, 322, 323, 352, 353, 362, 363, 392, 393}) {
        count += tally.kindCounts[kind];
    }
    return count;
}

// Every deduction of the sweeps agrees with the known solution, every placed
// cell is counted once under its kind, and the counters agree with each other.
TEST(RatingSweeps, CountsEveryPlacementOnceAndPlacesOnlyTrueDigits) {
    int withPointing = 0;
    int withTechniques = 0;
    const auto records = testing::ReadPuzzles("graded/kaggle3m_curated_5000.txt");
    ASSERT_FALSE(records.empty());
    for (std::size_t i = 0; i < records.size(); i += records.size() / 20) {
        const std::string& puzzle = records[i].puzzle;
        const std::string& solution = records[i].columns.at(0);
        Board t;
        LoadGivens(t, puzzle);
        const RatingTally tally = SweepQuestion(t, false);
        const std::string board = BoardString(t);
        int placed = 0;
        for (std::size_t c = 0; c < 81; ++c) {
            if (board[c] == '.') continue;
            EXPECT_EQ(board[c], solution[c]) << puzzle << " cell " << c;
            placed += puzzle[c] == '.' ? 1 : 0;
        }
        const int counted = std::accumulate(tally.kindCounts.begin(), tally.kindCounts.end(), 0);
        EXPECT_EQ(counted, placed) << puzzle;
        EXPECT_EQ(tally.full, placed == tally.empties) << puzzle;
        EXPECT_LE(TechSweeps(tally), tally.sweeps) << puzzle;
        EXPECT_LE(tally.sweeps, placed) << puzzle;
        // Pointing kinds appear only once the rating has reached rank 2.
        if (PointingKindCount(tally) > 0) {
            EXPECT_GE(t.MaxWazaRank, 2) << puzzle;
        }
        EXPECT_EQ(t.MaxWazaRank >= 8, !tally.full) << puzzle;
        withPointing += PointingKindCount(tally) > 0 ? 1 : 0;
        withTechniques += TechSweeps(tally) > 0 ? 1 : 0;
    }
    EXPECT_GT(withPointing, 0);
    EXPECT_GT(withTechniques, 0);
}

}  // namespace
}  // namespace kz
