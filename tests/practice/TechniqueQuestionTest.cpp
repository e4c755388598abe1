// Questions for each technique, held to the exhaustive search and to their
// own walkthrough, not to the generator's record.
#include <gtest/gtest.h>

#include "model/BoardText.h"
#include "practice/TechniqueQuestion.h"
#include "solve/ExhaustiveSearch.h"
#include "walkthrough/TechniqueSteps.h"

namespace kz {
namespace {

// One test parameter: the technique to ask for, the seed that fixes the random sequence, and the
// number of questions after which the generator is told to stop.
struct QuestionsFor {
    PracticeTechnique technique;
    std::uint64_t seed;
    int count;
};

// GoogleTest finds this function by its argument's type, so it has to stay in the namespace of
// QuestionsFor. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const QuestionsFor& q, std::ostream* os) {
    *os << "technique " << static_cast<int>(q.technique) << " seed " << q.seed;
}

// Collects q.count puzzles as text. On return, steps holds the generator's record for the last
// puzzle only, since each finished question overwrites it.
std::vector<std::string> MakeQuestions(const QuestionsFor& q, std::vector<int>& steps) {
    Board board;
    RandomSource random;
    FixRandomSeed(random, q.seed);
    std::vector<std::string> puzzles;
    TechniqueQuestionEvents events;
    events.finished = [&](Board& made, const TechniqueQuestionOutcome& outcome) {
        puzzles.push_back(BoardString(made));
        steps = outcome.steps;
        // True asks for another question. With a count of 3 the answers are true, true, false.
        return static_cast<int>(puzzles.size()) < q.count;
    };
    GenerateForTechnique(board, random, {.technique = q.technique}, events);
    return puzzles;
}

// Compares each cell with the one it lands on after half a turn, 0 with 80, 1 with 79, and 40 with
// itself. Only filled or empty matters, not the digit. The text must have at least 81 characters.
bool HalfTurnSymmetric(const std::string& puzzle) {
    for (std::size_t i = 0; i < 81; ++i) {
        if ((puzzle[i] == '.') != (puzzle[80 - i] == '.')) return false;
    }
    return true;
}

// The fixture adds nothing of its own. It exists so that TEST_P has a parameter type and the two
// sets of seeds below can share one test body.
class TechniqueQuestions : public testing::TestWithParam<QuestionsFor> {};

TEST_P(TechniqueQuestions, UniqueAndWalkedThroughWithTheTechniqueWithinItsRank) {
    const QuestionsFor q = GetParam();
    std::vector<int> lastSteps;
    const std::vector<std::string> puzzles = MakeQuestions(q, lastSteps);
    // This must stop the test, as the loop below would pass without checking anything if no
    // question had been made.
    ASSERT_EQ(static_cast<int>(puzzles.size()), q.count);
    for (const std::string& puzzle : puzzles) {
        SCOPED_TRACE(puzzle);
        Board t;
        LoadGivens(t, puzzle);
        EXPECT_EQ(SearchSolutionsOffscreen(t, SearchLimit::Unlimited).result, SearchUnique);
        EXPECT_TRUE(HalfTurnSymmetric(puzzle)) << "the givens turn by 180 by default";
        Board walked;
        // The walkthrough gets a board of its own, loaded from the text, so nothing the search
        // left in t can influence it.
        LoadGivens(walked, puzzle);
        const Walkthrough walk = WalkThrough(walked, false);
        // The two conditions belong together: no step may be harder than the technique's rank, and
        // the technique itself must occur at least once.
        EXPECT_LE(walk.maxRank, PracticeRank(q.technique));
        EXPECT_FALSE(TechniqueSteps(walk, q.technique).empty());
        // Steps were kept for the last question alone. Here a walkthrough computed afresh from the
        // text must agree with what the generator reported.
        if (puzzle == puzzles.back()) {
            EXPECT_EQ(TechniqueSteps(walk, q.technique), lastSteps);
        }
    }
}

// Seeds whose questions come after few tries, so that the sanitizer build
// makes them within the time limit.
INSTANTIATE_TEST_SUITE_P(Quick, TechniqueQuestions,
                         testing::Values(QuestionsFor{PracticeTechnique::Pointing, 1, 3},
                                         QuestionsFor{PracticeTechnique::NakedTriple, 1, 3},
                                         QuestionsFor{PracticeTechnique::Trial, 1, 3},
                                         QuestionsFor{PracticeTechnique::HiddenTriple, 3, 1},
                                         QuestionsFor{PracticeTechnique::FinnedSwordFish, 6, 1},
                                         QuestionsFor{PracticeTechnique::DeepTrial, 1, 2},
                                         QuestionsFor{PracticeTechnique::DeepTrial2, 1, 2}));

// These run the same checks with one question per technique. The separate prefix lets a test
// filter choose or leave out this set by name.
INSTANTIATE_TEST_SUITE_P(Long, TechniqueQuestions,
                         testing::Values(QuestionsFor{PracticeTechnique::SwordFish, 11, 1},
                                         QuestionsFor{PracticeTechnique::JellyFish, 2, 1},
                                         QuestionsFor{PracticeTechnique::NakedQuad, 5, 1},
                                         QuestionsFor{PracticeTechnique::HiddenQuad, 11, 1}));

TEST(TechniqueQuestions, AStopLeavesTheBoardAsItWas) {
    Board board;
    // The board starts with three digits in its first cells, so a generator that left its own work
    // there, or an empty board, would be noticed.
    LoadGivens(board, std::string(81, '.').replace(0, 3, "123"));
    const Board before = board;
    RandomSource random;
    FixRandomSeed(random, 1);
    int polls = 0;
    TechniqueQuestionEvents events;
    // The first 30 polls return false and the 31st stops the run. With the 30 tries expected
    // below, this means one poll before each try.
    events.stopRequested = [&polls] { return ++polls > 30; };
    // Always asking for more means a question that happens to be finished cannot end the run, so
    // only the stop can.
    events.finished = [](Board&, const TechniqueQuestionOutcome&) { return true; };
    const TechniqueQuestionOutcome outcome =
        GenerateForTechnique(board, random, {.technique = PracticeTechnique::HiddenQuad}, events);
    EXPECT_EQ(outcome.result, TechniqueQuestionResult::Stopped);
    EXPECT_EQ(outcome.tries, 30);
    // The board text shows the digits but not which of them are givens, so the flags are compared
    // separately.
    EXPECT_EQ(BoardString(board), BoardString(before));
    EXPECT_EQ(board.InitialSet, before.InitialSet);
}

}  // namespace
}  // namespace kz
