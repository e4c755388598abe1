#include "cli/QuestionMaker.h"

#include <algorithm>

#include "cli/Commands.h"
#include "cli/TechniqueNames.h"
#include "model/BoardText.h"
#include "model/Random.h"
#include "practice/TechniqueQuestion.h"
#include "solve/EliminationGenerator.h"

namespace kz::cli {
namespace {

// Odd, so that the question numbers map one to one onto the seed range.
constexpr std::uint64_t QuestionSeedStep = 0x9E3779B97F4A7C15ull;

// Budget windows without a question after which a pattern from a file is given
// up; a drawn pattern is drawn again after one.
constexpr int MostEmptyWindows = 20;

// The question's fields: the puzzle, the fields of `rate` and the tries.
Json QuestionFields(const Board& question, bool highSensitivity, long tries) {
    Json out{{"puzzle", BoardString(question)}};
    AddRatingFields(question, highSensitivity, out);
    out["tries"] = tries;
    return out;
}

std::string QuestionLine(const Board& question, bool highSensitivity, long tries) {
    return QuestionFields(question, highSensitivity, tries).dump() + "\n";
}

// Puts the pattern on the board: a new random one of the drawn kind, or the
// cells of the file's puzzle as given 1s.
void PlacePattern(Tables& t, RandomSource& random, const QuestionRequest& request) {
    if (request.drawnKind) {
        MakePattern(t, random, *request.drawnKind, request.pattern);
        return;
    }
    std::string cells = request.filePattern;
    for (char& c : cells) c = c == '.' ? '.' : '1';
    LoadGivens(t, cells);
}

enum class PatternRun { Question, NoQuestion, Refused, Stopped };

// Generates on the pattern of the board until a question stands, the pattern
// is refused, `windows` budget windows pass without a question, or the hooks
// ask to stop. `tries` counts on over every pattern of the question.
PatternRun GenerateOnPattern(Tables& t, RandomSource& random, const QuestionRequest& request,
                             int windows, const QuestionHooks& hooks, long& tries,
                             QuestionJob& job) {
    const long before = tries;
    long told = 0;  // the tries of this pattern passed on to `hooks.tried`
    const auto tell = [&](long q) {
        if (hooks.tried && q > told) hooks.tried(q - told);
        told = std::max(told, q);
    };
    PatternRun run = PatternRun::NoQuestion;
    int emptyWindows = 0;
    GeneratorEvents events;
    events.counting = tell;
    events.stopRequested = hooks.stopRequested;
    events.finished = [&](Board& board, const GenerationOutcome& outcome) {
        tell(outcome.tries);
        tries = before + outcome.tries;
        switch (outcome.result) {
            case GenerationResult::Question:
                job.text = QuestionLine(board, t.HighSensitivity == 1, tries);
                run = PatternRun::Question;
                return false;
            case GenerationResult::BudgetUsedUp:
                if (!hooks.stopRequested()) return ++emptyWindows < windows;
                run = PatternRun::Stopped;
                return false;
            case GenerationResult::Stopped:
                run = PatternRun::Stopped;
                return false;
            case GenerationResult::TooFewCells:
                job.text = "kazumado-cli: the pattern needs 17 cells or more\n";
                break;
            case GenerationResult::PatternError:
                job.text = "kazumado-cli: the pattern leaves two empty lines in a band or stack\n";
                break;
        }
        run = PatternRun::Refused;
        return false;
    };
    const GenerationOutcome outcome =
        GenerateQuestion(t, random, request.mode, request.generation, events);
    return outcome.result == GenerationResult::Stopped ? PatternRun::Stopped : run;
}

// A question on the file's pattern, or on drawn patterns, one after another,
// until one gives a question within a budget window.
QuestionEnd GenerateOnPatterns(Tables& t, RandomSource& random, const QuestionRequest& request,
                               const QuestionHooks& hooks, QuestionJob& job) {
    const bool drawn = request.drawnKind.has_value();
    long tries = 0;
    for (;;) {
        PlacePattern(t, random, request);
        switch (GenerateOnPattern(t, random, request, drawn ? 1 : MostEmptyWindows, hooks, tries,
                                  job)) {
            case PatternRun::Question:
                return QuestionEnd::Made;
            case PatternRun::Refused:
                return QuestionEnd::Refused;
            case PatternRun::Stopped:
                return QuestionEnd::Stopped;
            case PatternRun::NoQuestion:
                break;
        }
        if (!drawn) {
            job.text = "kazumado-cli: no question on the pattern after " +
                       std::to_string(MostEmptyWindows) + " budget windows\n";
            return QuestionEnd::NoQuestion;
        }
    }
}

// A question made by elimination, which cannot be stopped once begun.
QuestionEnd GenerateOneByElimination(Tables& t, RandomSource& random, const QuestionHooks& hooks,
                                     QuestionJob& job) {
    if (hooks.stopRequested()) return QuestionEnd::Stopped;
    EliminationEvents events;
    events.finished = [&job, &t](Board& board) {
        job.text = QuestionLine(board, t.HighSensitivity == 1, 0);
        return false;
    };
    GenerateByElimination(t, random, events);
    return QuestionEnd::Made;
}

// A question for the request's technique, its givens of the drawn kind's
// symmetry, with the technique and the walkthrough's steps that use it.
QuestionEnd GenerateForTechniqueOf(Tables& t, RandomSource& random, const QuestionRequest& request,
                                   const QuestionHooks& hooks, QuestionJob& job) {
    const bool highSensitivity = t.HighSensitivity == 1;
    long told = 0;
    TechniqueQuestionEvents events;
    if (hooks.tried) {
        events.counting = [&](long tries) {
            hooks.tried(tries - told);
            told = tries;
        };
    }
    events.stopRequested = hooks.stopRequested;
    events.finished = [&](Board& board, const TechniqueQuestionOutcome& outcome) {
        Json out = QuestionFields(board, highSensitivity, outcome.tries);
        out["technique"] = TechniqueName(*request.technique);
        out["steps"] = outcome.steps;
        job.text = out.dump() + "\n";
        return false;
    };
    const TechniqueQuestionOptions options{.technique = *request.technique,
                                           .symmetry = request.drawnKind,
                                           .highSensitivity = highSensitivity};
    const TechniqueQuestionOutcome outcome = GenerateForTechnique(t, random, options, events);
    return outcome.result == TechniqueQuestionResult::Question ? QuestionEnd::Made
                                                               : QuestionEnd::Stopped;
}

}  // namespace

std::uint64_t QuestionSeed(std::uint64_t seed, std::uint64_t number) {
    return seed + number * QuestionSeedStep;
}

void MakeQuestion(const QuestionRequest& request, const QuestionHooks& hooks, QuestionJob& job) {
    job.text.clear();
    Tables t;
    SetStartupOptions(t);
    ResetAll(t);
    RandomSource random;
    if (request.seed) FixRandomSeed(random, QuestionSeed(*request.seed, job.number));
    if (request.elimination) {
        job.end = GenerateOneByElimination(t, random, hooks, job);
    } else if (request.technique) {
        job.end = GenerateForTechniqueOf(t, random, request, hooks, job);
    } else {
        job.end = GenerateOnPatterns(t, random, request, hooks, job);
    }
}

}  // namespace kz::cli
