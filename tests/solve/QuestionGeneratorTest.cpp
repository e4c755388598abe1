/*
 * Runs the question generator on givens patterns and checks the questions, the count of tries and
 * the way each run ends. LoadPattern prepares the board, the finished event copies out the
 * question and outcome, and its return value decides whether the same run goes on. The results are
 * then judged by the exhaustive search and the rating, or compared with recorded runs. Other tests
 * cover stopping, a used-up budget and patterns that are refused. Where a particular question or
 * count matters, the seed is fixed before the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "model/Random.h"
#include "solve/ExhaustiveSearch.h"
#include "solve/QuestionGenerator.h"
#include "solve/Rating.h"
#include "support/GeneratorPatterns.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using testing::HalfTurnPattern;

// Puts the pattern on the board as given 1s, as the placement commands do.
void LoadPattern(Board& t, const std::string& pattern) {
    std::string cells = pattern;
    // Any character but a dot becomes a given, so a solved grid can be passed in as a pattern of
    // 81 cells.
    for (char& c : cells) c = c == '.' ? '.' : '1';
    LoadGivens(t, cells);
}

std::string PatternOf(const std::string& board) {
    std::string pattern = board;
    // The same mapping as in LoadPattern, so the result can be compared directly with a pattern
    // that is written in dots and 1s.
    for (char& c : pattern) c = c == '.' ? '.' : '1';
    return pattern;
}

struct Generated {
    std::string question;
    long tries = 0;
    // The starting value is replaced only when the finished event is called.
    GenerationResult result = GenerationResult::Question;
};

// The first question (or used-up budget) of a run with a fixed seed.
Generated GenerateOne(const std::string& pattern, GenerationMode mode, std::uint64_t seed,
                      int wazaLChoice = 0) {
    Board t;
    LoadPattern(t, pattern);
    RandomSource random;
    FixRandomSeed(random, seed);
    Generated g;
    GeneratorEvents events;
    events.finished = [&g](Board& board, const GenerationOutcome& outcome) {
        g.question = BoardString(board);
        g.tries = outcome.tries;
        g.result = outcome.result;
        // Ends the run at the first report, whether it brings a question or another outcome.
        return false;
    };
    GenerateQuestion(t, random, mode, {.wazaLChoice = wazaLChoice}, events);
    return g;
}

// The rank the rating reaches on the question, or 0 when it is not unique.
int RatedRank(const std::string& question) {
    Board t;
    LoadGivens(t, question);
    const Rating rating = RateDifficultyOffscreen(t, RatingMode::ShowPanel, false);
    // Level 0 becomes rank 0, which is below the lowest rank of every mode case, so such a
    // question fails the lower bound in the test.
    return rating.level == 0 ? 0 : rating.maxRank;
}

int SearchResultOf(const std::string& question) {
    Board t;
    LoadGivens(t, question);
    return SearchSolutionsOffscreen(t, SearchLimit::Unlimited).result;
}

struct ModeCase {
    GenerationMode mode;
    int wazaLChoice;
    // Both ends are allowed: Basic questions must rate 1 or 2, those of the other modes 3 to 8.
    int lowestRank, highestRank;
    int seeds;
};

// The families of mode L beyond the standard one take one seed each.
const ModeCase ModeCases[] = {
    {GenerationMode::Basic, 0, 1, 2, 3},      {GenerationMode::TechniqueL, 0, 3, 8, 3},
    {GenerationMode::TechniqueL, 1, 3, 8, 1}, {GenerationMode::TechniqueL, 2, 3, 8, 1},
    {GenerationMode::TechniqueL, 3, 3, 8, 1}, {GenerationMode::TechniqueH, 0, 3, 8, 3},
};

TEST(QuestionGenerator, QuestionsAreUniqueKeepThePatternAndMeetTheirMode) {
    for (const ModeCase& c : ModeCases) {
        for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(c.seeds); ++seed) {
            SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " choice "
                                              << c.wazaLChoice << " seed " << seed);
            const Generated g = GenerateOne(HalfTurnPattern, c.mode, seed, c.wazaLChoice);
            // Without a question the checks below would have nothing valid to read, so the test
            // stops here.
            ASSERT_EQ(g.result, GenerationResult::Question);
            EXPECT_EQ(PatternOf(g.question), HalfTurnPattern);
            EXPECT_EQ(SearchResultOf(g.question), SearchUnique) << g.question;
            const int rank = RatedRank(g.question);
            EXPECT_GE(rank, c.lowestRank) << g.question;
            EXPECT_LE(rank, c.highestRank) << g.question;
        }
    }
}

TEST(QuestionGenerator, AFixedSeedReproducesTheRun) {
    for (GenerationMode mode : {GenerationMode::Basic, GenerationMode::TechniqueH}) {
        const Generated first = GenerateOne(HalfTurnPattern, mode, 7);
        const Generated again = GenerateOne(HalfTurnPattern, mode, 7);
        EXPECT_EQ(first.question, again.question);
        // The count is compared too, because a run could take a different path and still arrive at
        // the same question.
        EXPECT_EQ(first.tries, again.tries);
    }
    EXPECT_NE(GenerateOne(HalfTurnPattern, GenerationMode::Basic, 1).question,
              GenerateOne(HalfTurnPattern, GenerationMode::Basic, 2).question);
}

// 28 cells as given 1s, symmetric under both mirrors.
constexpr const char* MirrorPattern =
    ".1.1.1.1."
    "1...1...1"
    "..1...1.."
    "1..1.1..1"
    "....1...."
    "1..1.1..1"
    "..1...1.."
    "1...1...1"
    ".1.1.1.1.";

// A recorded run: the inputs that determine it and the two outputs it must give. The outputs
// depend on the exact sequence of random draws, so a change that adds, drops or reorders a draw
// can alter them even when the questions stay valid.
struct KnownRun {
    GenerationMode mode;
    GenerationOptions options;
    const char* pattern;
    std::uint64_t seed;
    const char* question;
    long tries;
};

// First questions of fixed seeds, recorded from the generator as it stood
// before its logic play moved to bit masks: any change in what a try
// concludes shows here as another question or another count of tries.
const KnownRun KnownRuns[] = {
    {GenerationMode::Basic,
     {},
     HalfTurnPattern,
     1,
     "4.2...6.5.8..4..1....1.6...7...8...1.4.....9.6...3...2...7.8....7..2..4.1.3...9.7",
     98},
    {GenerationMode::Basic,
     {},
     HalfTurnPattern,
     2,
     "3.6...2.1.8..1..4....6.3...8...7...4.3.....5.9...6...7...1.6....5..2..3.4.2...1.8",
     168},
    {GenerationMode::Basic,
     {},
     HalfTurnPattern,
     3,
     "8.5...3.6.3..8..2....2.4...2...5...1.9.....8.6...7...2...4.7....7..6..1.1.9...7.5",
     201},
    {GenerationMode::Basic,
     {},
     MirrorPattern,
     1,
     ".9.8.3.1.1...9...3..5...7..7..6.4..1....3....6..5.9..2..4...1..2...5...9.1.4.2.6.",
     120},
    {GenerationMode::Basic,
     {},
     MirrorPattern,
     2,
     ".5.9.8.7.2...1...6..1...5..8..3.9..4....8....9..5.1..8..8...4..6...2...7.4.7.6.1.",
     11},
    {GenerationMode::TechniqueL,
     {},
     HalfTurnPattern,
     1,
     "5.4...8.7.6..9..2....5.3...2...7...9.7.....6.3...4...8...8.6....2..3..8.8.5...6.4",
     735},
    {GenerationMode::TechniqueL,
     {.wazaLChoice = 1},
     HalfTurnPattern,
     2,
     "3.6...2.1.8..1..4....6.4...6...7...4.3.....5.9...6...3...1.7....1..2..9.7.2...8.5",
     124},
    {GenerationMode::TechniqueL,
     {.wazaLChoice = 2},
     HalfTurnPattern,
     3,
     "5.6...2.4.9..4..1....8.3...3...2...8.7.....2.6...1...3...2.7....4..9..7.9.7...6.1",
     862},
    {GenerationMode::TechniqueL,
     {.wazaLChoice = 3},
     MirrorPattern,
     4,
     ".9.7.1.3.7...5...6..3...5..4..6.5..9....8....6..9.7..1..2...1..1...6...4.4.2.3.7.",
     47},
    {GenerationMode::TechniqueL,
     {.highSensitivity = true},
     MirrorPattern,
     5,
     ".6.2.7.9.9...4...6..2...1..7..9.4..3....1....2..3.5..9..7...5..1...7...8.2.6.3.4.",
     195},
    {GenerationMode::TechniqueH,
     {},
     HalfTurnPattern,
     1,
     "4.1...9.5.8..4..1....1.3...7...8...3.4.....7.6...2...8...7.8....6..5..4.2.3...5.7",
     218},
    {GenerationMode::TechniqueH,
     {},
     HalfTurnPattern,
     2,
     "3.6...2.1.8..1..4....6.4...2...7...4.3.....5.9...6...3...8.7....1..2..9.7.2...8.5",
     127},
    {GenerationMode::TechniqueH,
     {.hRank7 = true},
     HalfTurnPattern,
     3,
     "8.5...2.6.3..8..4....2.6...7...5...1.5.....7.6...7...2...4.7....7..6..1.1.9...7.5",
     641},
    {GenerationMode::TechniqueH,
     {.hRank7 = true, .highSensitivity = true},
     MirrorPattern,
     4,
     ".9.7.1.3.7...5...6..3...5..4..6.5..9....8....6..9.7..1..2...1..1...6...4.4.2.3.7.",
     48},
    {GenerationMode::TechniqueH,
     {.highSensitivity = true},
     MirrorPattern,
     6,
     ".4.7.5.1.2...1...4..8...3..7..5.8..1....9....8..2.1..3..2...1..3...4...7.5.9.6.2.",
     269},
};

TEST(QuestionGenerator, FixedSeedsGiveTheirKnownQuestions) {
    for (const KnownRun& r : KnownRuns) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(r.mode) << " seed "
                                          << r.seed << " choice " << r.options.wazaLChoice);
        Board t;
        // The board, random source and events are made anew for each run, so no entry depends on
        // the ones before it and entries can be added or moved freely.
        LoadPattern(t, r.pattern);
        RandomSource random;
        FixRandomSeed(random, r.seed);
        Generated g;
        GeneratorEvents events;
        events.finished = [&g](Board& board, const GenerationOutcome& outcome) {
            g.question = BoardString(board);
            g.tries = outcome.tries;
            return false;
        };
        GenerateQuestion(t, random, r.mode, r.options, events);
        EXPECT_EQ(g.question, r.question);
        // The count can tell apart runs that the question cannot: the two entries with seed 4 on
        // MirrorPattern end in the same question, one after 47 tries and the other after 48.
        EXPECT_EQ(g.tries, r.tries);
    }
}

TEST(QuestionGenerator, ContinuingMakesAnotherQuestionAndCountsOn) {
    Board t;
    LoadPattern(t, HalfTurnPattern);
    RandomSource random;
    FixRandomSeed(random, 3);
    std::vector<std::string> questions;
    std::vector<long> tries;
    int started = 0;
    GeneratorEvents events;
    events.started = [&started] { ++started; };
    events.finished = [&](Board& board, const GenerationOutcome& outcome) {
        questions.push_back(BoardString(board));
        tries.push_back(outcome.tries);
        // The third call sees size 3 and returns false, so two continuations are made.
        return questions.size() < 3;
    };
    const GenerationOutcome last = GenerateQuestion(t, random, GenerationMode::Basic, {}, events);
    ASSERT_EQ(questions.size(), 3u);
    // Continuing stays within one run, so the started event is not repeated.
    EXPECT_EQ(started, 1);
    EXPECT_NE(questions[0], questions[1]);
    // The count goes on from question to question instead of starting again, so it must rise
    // strictly.
    EXPECT_LT(tries[0], tries[1]);
    EXPECT_LT(tries[1], tries[2]);
    EXPECT_EQ(last.tries, tries[2]);
    EXPECT_EQ(BoardString(t), questions[2]) << "the last question stays on the board";
}

TEST(QuestionGenerator, AStoppedRunLeavesTheBoardBeforeItOrItsLastQuestion) {
    // Stops at the given poll; the questions before it are continued from.
    for (const int questionsFirst : {0, 1}) {
        SCOPED_TRACE(questionsFirst);
        Board t;
        LoadPattern(t, HalfTurnPattern);
        // A digit beyond the pattern is entered before the board text is saved. A stop before the
        // first question must bring back this digit as well, not only the pattern.
        t.CellValue[2][1] = 7;
        RandomSource random;
        FixRandomSeed(random, 5);
        const std::string before = BoardString(t);
        std::string lastQuestion;
        int questions = 0;
        long polls = 0;
        GeneratorEvents events;
        events.finished = [&](Board& board, const GenerationOutcome&) {
            lastQuestion = BoardString(board);
            // A run that is not stopped ends at its fifth question, so a stop that has no effect
            // gives a failed check and not an endless test.
            return ++questions < 5;
        };
        // Polls are counted only while the number of questions equals questionsFirst, because the
        // second operand is skipped otherwise. The 41st such poll asks for the stop, which
        // therefore falls in the search for the next question. The seed has to be one that needs
        // more than 40 polls there.
        events.stopRequested = [&] { return questions == questionsFirst && ++polls > 40; };
        const GenerationOutcome outcome =
            GenerateQuestion(t, random, GenerationMode::Basic, {}, events);
        EXPECT_EQ(outcome.result, GenerationResult::Stopped);
        // Also shows that a stop is not reported through the finished event, which would have
        // raised the count.
        EXPECT_EQ(questions, questionsFirst);
        // Stopped before any question, the run restores the starting board; stopped later, it
        // leaves the last question it reported.
        EXPECT_EQ(BoardString(t), questionsFirst == 0 ? before : lastQuestion);
    }
}

TEST(QuestionGenerator, AFullPatternUsesUpItsBudget) {
    // Every variant on it ends in a failed confirmation, which counts against
    // the budget as any other end.
    for (const GenerationMode mode : {GenerationMode::Basic, GenerationMode::TechniqueH}) {
        const Generated g = GenerateOne(testing::ClassicSolution, mode, 1);
        EXPECT_EQ(g.result, GenerationResult::BudgetUsedUp);
        // The budget is checked between variants and not at each try, so the count may pass it,
        // but by 80 tries at most.
        EXPECT_GE(g.tries, TryBudget(mode, 0));
        EXPECT_LT(g.tries, TryBudget(mode, 0) + 81) << "ends with the variant that used it up";
    }
}

TEST(QuestionGenerator, RefusedPatterns) {
    struct Case {
        const char* name;
        std::string pattern;
        GenerationResult result;
    };
    std::string sixteen(81, '.');
    // The cells are at 0, 5, 10 and so on up to 75: sixteen in all, none of them the last cell of
    // the board.
    for (int i = 0; i < 16; ++i) sixteen[static_cast<std::size_t>(i * 5)] = '1';
    std::string sparse = HalfTurnPattern;
    // Index y * 9 is the first cell of a row, and the next loop takes the second, which empties
    // columns 1 and 2. They share a stack, so they could be swapped in any solution and no
    // question on this pattern could be unique.
    for (int y = 0; y < 9; ++y) sparse[static_cast<std::size_t>(y * 9)] = '.';
    for (int y = 0; y < 9; ++y) sparse[static_cast<std::size_t>(y * 9 + 1)] = '.';
    const Case cases[] = {
        {"16 cells", sixteen, GenerationResult::TooFewCells},
        {"two empty columns in one stack", sparse, GenerationResult::PatternError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board t;
        // No seed is fixed, since a refusal must not depend on the draws.
        RandomSource random;
        LoadPattern(t, c.pattern);
        // A given in the last cell keeps its 1; a free cell gets a 5 that does not belong to the
        // pattern. With sixteen cells index 80 is free, so the 5 is really entered there.
        t.CellValue[9][9] = t.InitialSet[9][9] == 1 ? 1 : 5;
        int calls = 0;
        GeneratorEvents events;
        events.finished = [&calls](Board&, const GenerationOutcome&) {
            ++calls;
            // Asks for another question on purpose: the single call expected below shows that a
            // refused pattern ends the run even so.
            return true;
        };
        EXPECT_EQ(GenerateQuestion(t, random, GenerationMode::Basic, {}, events).result, c.result);
        EXPECT_EQ(calls, 1);
        // PatternOf would turn a 5 left on the board into an extra 1, so equality means that it is
        // gone and that the pattern itself is untouched.
        EXPECT_EQ(PatternOf(BoardString(t)), c.pattern) << "the entered digit is cleared";
    }
}

}  // namespace
}  // namespace kz
