// The driver walked step by step over real puzzles with one solution: no
// block of any rank may rule out the solution's digit, and every determined
// move must agree with the solution.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/TechniqueDriver.h"
#include "model/BoardText.h"
#include "support/BacktrackingSolver.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

// Every `stride`-th puzzle of a file, `count` in all: the graded files are
// sorted by difficulty.
struct SoundSample {
    const char* file;
    std::size_t stride;
    std::size_t count;
    bool solutionColumn;  // the solution is column 2; otherwise it is computed
};

const SoundSample SoundSamples[] = {
    {"solutions/sudoku_exchange_with_solutions.txt", 67, 20, true},
    {"graded/kaggle3m_curated_5000.txt", 80, 12, true},
    {"hard/magictour_top1465.txt", 13, 8, false},
    {"hard/forum_hardest_1106.txt", 1, 2, false},
};

// Checks the blocks and moves of the step just taken; "" when sound.
std::string Unsound(const Board& t, const std::string& solution) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const int s = solution[static_cast<std::size_t>((y - 1) * 9 + x - 1)] - '0';
            if (t.CellValue[x][y] != 0) continue;
            if (t.BaseBlockMap[s][x][y] != 0 || t.WazaBlockMap[s][x][y] != 0) {
                return "solution digit " + std::to_string(s) + " blocked at (" + std::to_string(x) +
                       "," + std::to_string(y) + ")";
            }
        }
    }
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int s =
            solution[static_cast<std::size_t>((t.FixedMoveY[i] - 1) * 9 + t.FixedMoveX[i] - 1)] -
            '0';
        if (t.FixedMoveValue[i] != s) return "move " + std::to_string(i) + " disagrees";
    }
    return "";
}

// Walks the puzzle to its end; returns the ranks of the steps.
std::set<int> WalkAndCheck(const std::string& puzzle, const std::string& solution,
                           int highSensitivity) {
    Board t;
    LoadGivens(t, puzzle);
    const TechniqueOptions options{.blockMode = BlockMode::Technique,
                                   .highSensitivity = highSensitivity == 1};
    std::set<int> ranks;
    while (BoardString(t).find('.') != std::string::npos) {
        RunTechniques(t, options);
        ranks.insert(t.WazaRank);
        const std::string fault = Unsound(t, solution);
        EXPECT_EQ(fault, "") << puzzle << " at " << BoardString(t) << " rank " << t.WazaRank;
        if (!fault.empty() || t.WazaRank == RankNoProgress) break;
        for (int i = 1; i <= t.FixedMoveCount; ++i) {
            int& cell = t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]];
            if (cell == 0) cell = t.FixedMoveValue[i];
        }
    }
    return ranks;
}

TEST(TechniqueSoundness, NoStepRulesOutTheSolution) {
    std::set<int> reached;
    for (const SoundSample& sample : SoundSamples) {
        const auto records = testing::ReadPuzzles(sample.file, sample.stride * sample.count);
        ASSERT_EQ(records.size(), sample.stride * sample.count) << sample.file;
        int index = 0;
        for (std::size_t i = 0; i < records.size(); i += sample.stride) {
            const auto& record = records[i];
            const auto solution = sample.solutionColumn
                                      ? std::optional<std::string>(record.columns.at(0))
                                      : testing::BacktrackingSolver::Solve(record.puzzle);
            ASSERT_TRUE(solution) << record.puzzle;
            const int highSensitivity = index++ % 2;
            for (int rank : WalkAndCheck(record.puzzle, *solution, highSensitivity)) {
                reached.insert(rank);
            }
        }
    }
    EXPECT_EQ(reached, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "the sample covers every rank";
}

}  // namespace
}  // namespace kz
