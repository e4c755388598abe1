/*
 * Runs the elimination generator from fixed seeds and checks its questions in two ways: the
 * exhaustive search must find exactly one solution, and a loop of singles, pointing and
 * elimination trials must fill the board. MakeOne gathers what the generator reports through its
 * events, and the tests judge that record. The seed has to be fixed before the generator is
 * called, or the run cannot be repeated.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/GenerationTrials.h"
#include "model/BoardText.h"
#include "model/Random.h"
#include "solve/EliminationGenerator.h"
#include "solve/ExhaustiveSearch.h"

namespace kz {
namespace {

struct Made {
    std::string question;
    std::vector<int> steps;
    bool givensMarked = true;
};

Made MakeOne(std::uint64_t seed) {
    Board t;
    // A stale mark is planted here so that the all-zero check after the run shows that the
    // generator clears the marks.
    t.CheckMark[2][2] = 1;
    RandomSource random;
    FixRandomSeed(random, seed);
    Made made;
    EliminationEvents events;
    events.step = [&made](int k) { made.steps.push_back(k); };
    events.finished = [&made](Board& board) {
        made.question = BoardString(board);
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                // Both directions count: a digit without the given flag fails, and so does a flag
                // on an empty cell.
                made.givensMarked = made.givensMarked &&
                                    (board.CellValue[x][y] != 0) == (board.InitialSet[x][y] == 1);
            }
        }
        return false;
    };
    GenerateByElimination(t, random, events);
    EXPECT_EQ(t.CheckMark, Grid<std::int32_t>{});
    EXPECT_EQ(BoardString(t), made.question) << "the question stays on the board";
    return made;
}

// Singles and pointing, with the elimination trial whenever they stall, fill
// the whole board.
bool SolvedByPropagation(const std::string& question) {
    Board t;
    LoadGivens(t, question);
    for (;;) {
        ComputeBaseBlocks(t);
        ApplyPointing(t);
        FindDeterminedMoves(t);
        // The move list starts at index 1, so a zero there means that no move was found; only then
        // is the trial run.
        if (t.FixedMoveValue[1] == 0) {
            EliminationTrial(t);
            FindDeterminedMoves(t);
        }
        // Without a move after the trial the board can no longer change, so the loop must end
        // here, whether the board is full or stuck.
        if (t.FixedMoveValue[1] == 0) break;
        for (int i = 1; i <= t.FixedMoveCount; ++i) {
            t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]] = t.FixedMoveValue[i];
        }
    }
    return BoardString(t).find('.') == std::string::npos;
}

TEST(EliminationGenerator, QuestionsAreUniqueAndSolvedByTheirOwnLogic) {
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        const Made made = MakeOne(seed);
        EXPECT_EQ(made.steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_TRUE(made.givensMarked);
        Board t;
        LoadGivens(t, made.question);
        EXPECT_EQ(SearchSolutionsOffscreen(t, SearchLimit::Unlimited).result, SearchUnique)
            << made.question;
        EXPECT_TRUE(SolvedByPropagation(made.question)) << made.question;
    }
}

TEST(EliminationGenerator, AFixedSeedReproducesTheQuestion) {
    EXPECT_EQ(MakeOne(11).question, MakeOne(11).question);
}

TEST(EliminationGenerator, YesMakesAnotherQuestion) {
    Board t;
    RandomSource random;
    FixRandomSeed(random, 5);
    std::vector<std::string> questions;
    int started = 0;
    EliminationEvents events;
    events.started = [&started] { ++started; };
    events.finished = [&questions](Board& board) {
        questions.push_back(BoardString(board));
        // The first call sees size 1 and asks for another question; the second sees 2 and ends the
        // run.
        return questions.size() < 2;
    };
    GenerateByElimination(t, random, events);
    ASSERT_EQ(questions.size(), 2u);
    // The started event comes once per question here, not once per run.
    EXPECT_EQ(started, 2);
    EXPECT_NE(questions[0], questions[1]);
}

}  // namespace
}  // namespace kz
