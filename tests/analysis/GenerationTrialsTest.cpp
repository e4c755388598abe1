#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BlockBuilders.h"
#include "analysis/Blocks.h"
#include "analysis/GenerationTrials.h"
#include "model/BoardText.h"
#include "support/BacktrackingSolver.h"
#include "support/PuzzleFiles.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using testing::CandidatesOf;

struct Engine {
    const char* name;
    void (*run)(Board&);
    int offset;  // recorded value = level + offset
};

const Engine Engines[] = {
    {"EliminationTrial", [](Board& t) { EliminationTrial(t); }, 1},
    {"GenerationTrial(3)", [](Board& t) { GenerationTrial(t, 3); }, 2},
};

TEST(GenerationTrials, LevelOneOnlySetsTheRank) {
    Board t;
    LoadGivens(t, testing::HardPuzzle);
    ComputeBaseBlocks(t);
    t.WazaBlockMap[3][1][2] = 6;
    t.WazaRank = 5;
    Board before = t;
    GenerationTrial(t, 1);
    EXPECT_EQ(t.WazaRank, 1);
    t.WazaRank = before.WazaRank;
    EXPECT_EQ(t.CellValue, before.CellValue);
    EXPECT_EQ(t.BaseBlockMap, before.BaseBlockMap);
    EXPECT_EQ(t.WazaBlockMap, before.WazaBlockMap);
    EXPECT_EQ(t.FixedMoveValue, before.FixedMoveValue);
}

// On an empty board: (1, 1) holds only 1 and 2, and row 2 has its 1 only in
// box 1. A 1 at (1, 1) leaves row 2 without a 1, so level 1 rules it out and
// (1, 1) becomes a single 2; the engine stops there. The trials of 2 in the
// peers of (1, 1), tried later, see that elimination at once: each would
// leave (1, 1) without a candidate.
void SingleAfterLevelOne(Board& t) {
    CandidatesOf(t, 1, 1, "12");
    for (int x = 4; x <= 9; ++x) t.BaseBlockMap[1][x][2] = 1;
}

TEST(GenerationTrials, StopOnTheSingleThatLevelOneReveals) {
    for (const Engine& engine : Engines) {
        SCOPED_TRACE(engine.name);
        Board t;
        SingleAfterLevelOne(t);
        engine.run(t);
        EXPECT_EQ(t.WazaBlockMap[1][1][1], 1 + engine.offset);
        EXPECT_EQ(t.WazaBlockMap[2][2][1], 1 + engine.offset) << "peer of (1, 1), tried later";
        EXPECT_EQ(t.WazaBlockMap[2][1][5], 1 + engine.offset);
        EXPECT_EQ(testing::CountWaza(t, 2 + engine.offset), 0) << "no level after the stop";
        bool single = false;
        for (int i = 1; i <= t.FixedMoveCount; ++i) {
            single = single ||
                     (t.FixedMoveX[i] == 1 && t.FixedMoveY[i] == 1 && t.FixedMoveValue[i] == 2);
        }
        EXPECT_TRUE(single);
        EXPECT_EQ(t.BaseBlockMap[1][1][1], 1 + engine.offset);
        EXPECT_EQ(t.WazaRank, 1);
        EXPECT_EQ(t.CellValue, Grid<std::int32_t>{});
    }
}

// Digit s of the solution at (x, y).
int SolutionDigit(const std::string& solution, int x, int y) {
    return solution[static_cast<std::size_t>((y - 1) * 9 + x - 1)] - '0';
}

// Checks what an engine just recorded or left in the move list against the
// solution, and adds the values recorded to `values`.
void CheckAgainstSolution(const Board& t, const std::string& solution, std::set<int>& values) {
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                const int v = t.WazaBlockMap[d][x][y];
                if (v == 0) continue;
                values.insert(v);
                EXPECT_NE(d, SolutionDigit(solution, x, y)) << "ruled out at " << x << "," << y;
                EXPECT_EQ(t.BaseBlockMap[d][x][y], v) << "recorded entries join the map";
            }
        }
    }
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        EXPECT_EQ(t.FixedMoveValue[i], SolutionDigit(solution, t.FixedMoveX[i], t.FixedMoveY[i]));
    }
}

// What a walk met: the values recorded and the board before each step.
struct Walk {
    std::set<int> values;
    std::vector<std::string> boards;
};

// Solves the puzzle with EliminationTrial alone, from the basic blocks each
// time, playing every move it stops on; checks each step and the board's
// restoring.
Walk WalkWithEngine(const std::string& puzzle, const std::string& solution) {
    Board t;
    LoadGivens(t, puzzle);
    Walk walk;
    while (BoardString(t).find('.') != std::string::npos) {
        walk.boards.push_back(BoardString(t));
        ComputeBaseBlocks(t);
        const auto cells = t.CellValue;
        EliminationTrial(t);
        EXPECT_EQ(t.CellValue, cells) << "board restored";
        CheckAgainstSolution(t, solution, walk.values);
        if (t.FixedMoveValue[1] == 0 || ::testing::Test::HasFailure()) break;
        for (int i = 1; i <= t.FixedMoveCount; ++i) {
            t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]] = t.FixedMoveValue[i];
        }
    }
    return walk;
}

// The values a single run of `run` records on the board's basic blocks.
DigitMap<std::int32_t> Recorded(const std::string& board, void (*run)(Board&)) {
    Board t;
    LoadGivens(t, board);
    ComputeBaseBlocks(t);
    run(t);
    return t.WazaBlockMap;
}

// Each engine compared with EliminationTrial on the same board: GenerationTrial(3)
// records one more on every entry, GenerationTrial(2) the same without level 3.
// Returns whether the board had a level-3 entry.
bool CompareEngines(const std::string& board) {
    const auto elimination = Recorded(board, Engines[0].run);
    const auto generation = Recorded(board, Engines[1].run);
    const auto upToTwo = Recorded(board, [](Board& t) { GenerationTrial(t, 2); });
    bool levelThree = false;
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                const int e = elimination[d][x][y], g = generation[d][x][y];
                EXPECT_EQ(g, e == 0 ? 0 : e + 1) << board;
                EXPECT_EQ(upToTwo[d][x][y], g == 5 ? 0 : g) << board;
                levelThree = levelThree || g == 5;
            }
        }
    }
    return levelThree;
}

TEST(GenerationTrials, SoundOnHardPuzzlesAndTheEnginesAgree) {
    std::set<int> reached;
    bool levelThree = false;
    for (const auto& record : testing::ReadPuzzles("hard/magictour_top95.txt", 4)) {
        const auto solution = testing::BacktrackingSolver::Solve(record.puzzle);
        ASSERT_TRUE(solution);
        SCOPED_TRACE(record.puzzle);
        const Walk walk = WalkWithEngine(record.puzzle, *solution);
        reached.insert(walk.values.begin(), walk.values.end());
        for (const std::string& board : walk.boards)
            levelThree = CompareEngines(board) || levelThree;
    }
    EXPECT_EQ(reached, (std::set<int>{2, 3, 4})) << "the sample reaches every level";
    EXPECT_TRUE(levelThree);
}

}  // namespace
}  // namespace kz
