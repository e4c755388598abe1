#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "model/Random.h"
#include "solve/ExhaustiveSearch.h"
#include "solve/QuestionGenerator.h"
#include "solve/Rating.h"
#include "support/GeneratorPatterns.h"

namespace kz {
namespace {

using testing::HalfTurnPattern;

// Puts the pattern on the board as given 1s, as the placement commands do.
void LoadPattern(Tables& t, const std::string& pattern) {
    std::string cells = pattern;
    for (char& c : cells) c = c == '.' ? '.' : '1';
    LoadGivens(t, cells);
}

std::string PatternOf(const std::string& board) {
    std::string pattern = board;
    for (char& c : pattern) c = c == '.' ? '.' : '1';
    return pattern;
}

struct Generated {
    std::string question;
    long tries = 0;
    GenerationResult result = GenerationResult::Question;
};

// The first question (or used-up budget) of a run with a fixed seed.
Generated GenerateOne(const std::string& pattern, GenerationMode mode, std::uint64_t seed,
                      int wazaLChoice = 0) {
    Tables t;
    SetStartupOptions(t);
    LoadPattern(t, pattern);
    FixRandomSeed(t, seed);
    Generated g;
    GeneratorEvents events;
    events.finished = [&g](Tables& board, const GenerationOutcome& outcome) {
        g.question = BoardString(board);
        g.tries = outcome.tries;
        g.result = outcome.result;
        return false;
    };
    GenerateQuestion(t, mode, {.wazaLChoice = wazaLChoice}, events);
    return g;
}

// The rank the rating reaches on the question, or 0 when it is not unique.
int RatedRank(const std::string& question) {
    Board t;
    LoadGivens(t, question);
    const Rating rating = RateDifficultyOffscreen(t, RatingMode::ShowPanel, false);
    return rating.level == 0 ? 0 : rating.maxRank;
}

int SearchResultOf(const std::string& question) {
    Tables t;
    LoadGivens(t, question);
    return SearchSolutionsOffscreen(t, SearchLimit::Unlimited).result;
}

struct ModeCase {
    GenerationMode mode;
    int wazaLChoice;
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
        EXPECT_EQ(first.tries, again.tries);
    }
    EXPECT_NE(GenerateOne(HalfTurnPattern, GenerationMode::Basic, 1).question,
              GenerateOne(HalfTurnPattern, GenerationMode::Basic, 2).question);
}

TEST(QuestionGenerator, ContinuingMakesAnotherQuestionAndCountsOn) {
    Tables t;
    SetStartupOptions(t);
    LoadPattern(t, HalfTurnPattern);
    FixRandomSeed(t, 3);
    std::vector<std::string> questions;
    std::vector<long> tries;
    int started = 0;
    GeneratorEvents events;
    events.started = [&started] { ++started; };
    events.finished = [&](Tables& board, const GenerationOutcome& outcome) {
        questions.push_back(BoardString(board));
        tries.push_back(outcome.tries);
        return questions.size() < 3;
    };
    const GenerationOutcome last = GenerateQuestion(t, GenerationMode::Basic, {}, events);
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(started, 1);
    EXPECT_NE(questions[0], questions[1]);
    EXPECT_LT(tries[0], tries[1]);
    EXPECT_LT(tries[1], tries[2]);
    EXPECT_EQ(last.tries, tries[2]);
    EXPECT_EQ(BoardString(t), questions[2]) << "the last question stays on the board";
    EXPECT_TRUE(t.CurrentFileName.empty());
}

TEST(QuestionGenerator, RefusedPatterns) {
    struct Case {
        const char* name;
        std::string pattern;
        GenerationResult result;
    };
    std::string sixteen(81, '.');
    for (int i = 0; i < 16; ++i) sixteen[static_cast<std::size_t>(i * 5)] = '1';
    std::string sparse = HalfTurnPattern;
    for (int y = 0; y < 9; ++y) sparse[static_cast<std::size_t>(y * 9)] = '.';
    for (int y = 0; y < 9; ++y) sparse[static_cast<std::size_t>(y * 9 + 1)] = '.';
    const Case cases[] = {
        {"16 cells", sixteen, GenerationResult::TooFewCells},
        {"two empty columns in one stack", sparse, GenerationResult::PatternError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tables t;
        SetStartupOptions(t);
        LoadPattern(t, c.pattern);
        t.CellValue[9][9] = t.InitialSet[9][9] == 1 ? 1 : 5;
        int calls = 0;
        GeneratorEvents events;
        events.finished = [&calls](Tables&, const GenerationOutcome&) {
            ++calls;
            return true;
        };
        EXPECT_EQ(GenerateQuestion(t, GenerationMode::Basic, {}, events).result, c.result);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(PatternOf(BoardString(t)), c.pattern) << "the entered digit is cleared";
    }
}

}  // namespace
}  // namespace kz
