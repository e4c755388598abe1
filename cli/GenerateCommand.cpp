#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "cli/Commands.h"
#include "cli/InputFile.h"
#include "cli/PuzzleInput.h"
#include "cli/StopSignals.h"
#include "model/BoardText.h"
#include "model/InputLines.h"
#include "model/PuzzleText.h"
#include "model/Random.h"
#include "solve/EliminationGenerator.h"
#include "solve/Patterns.h"
#include "solve/QuestionGenerator.h"

namespace kz::cli {
namespace {

// Budget windows without a question after which a pattern from a file is given
// up; a drawn pattern is drawn again after one.
constexpr int MostEmptyWindows = 20;

const std::map<std::string, GenerationMode, std::less<>> Modes{
    {"basic", GenerationMode::Basic},
    {"L", GenerationMode::TechniqueL},
    {"H", GenerationMode::TechniqueH},
};

const std::map<std::string, PatternKind, std::less<>> PatternKinds{
    {"90", PatternKind::Rotational90},
    {"180", PatternKind::Rotational180},
    {"L2", PatternKind::MirroredOne},
    {"L4", PatternKind::MirroredTwo},
};

std::optional<std::uint64_t> WholeNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [next, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc{} || next != end) return std::nullopt;
    return value;
}

std::string ModeName(const CommandOptions& options) {
    return options.Value("--mode").value_or("basic");
}

bool IsElimination(const CommandOptions& options) {
    return ModeName(options) == "elimination";
}

std::string CheckGenerate(const CommandOptions& options) {
    if (!IsElimination(options) && !Modes.contains(ModeName(options))) {
        return "--mode must be basic, L, H or elimination";
    }
    if (IsElimination(options) && options.Value("--pattern")) {
        return "--pattern does not go with --mode elimination, which needs no pattern";
    }
    const auto count = WholeNumber(options.Value("--count"));
    if (options.Value("--count") && (!count || *count < 1)) return "--count needs a number from 1";
    if (options.Value("--seed") && !WholeNumber(options.Value("--seed"))) {
        return "--seed needs a whole number from 0";
    }
    const auto choice = WholeNumber(options.Value("--waza-l"));
    if (options.Value("--waza-l") && (!choice || *choice > 3)) return "--waza-l needs 0, 1, 2 or 3";
    const auto givens = options.Value("--givens");
    if (givens && *givens != "20-27" && *givens != "28-35") return "--givens needs 20-27 or 28-35";
    return "";
}

// The generator's options that the command line sets.
GenerationOptions GenerationOptionsOf(const Tables& t, const CommandOptions& options) {
    return {.wazaLChoice = static_cast<int>(WholeNumber(options.Value("--waza-l")).value_or(0)),
            .hRank7 = options.Has("--rank7"),
            .highSensitivity = t.HighSensitivity == 1};
}

// The options of the pattern maker that the command line sets.
PatternOptions PatternOptionsOf(const CommandOptions& options) {
    return {.moreGivens = options.Value("--givens") == "28-35",
            .uniform = options.Has("--uniform")};
}

// The cells of the first puzzle in `path` as a pattern, or nullopt after
// saying why on err.
std::optional<std::string> ReadPattern(const std::string& path, std::ostream& err) {
    std::ifstream in;
    if (!OpenInputFile(in, path, err)) return std::nullopt;
    InputLines lines(in);
    for (InputLine line; lines.Next(line);) {
        if (!line.tooLong && IsSkippedPuzzleLine(line.text)) continue;
        std::string error;
        auto puzzle = ParsePuzzle(line, error);
        if (!puzzle) err << "kazumado-cli: '" << path << "': not a puzzle: " << error << "\n";
        return puzzle;
    }
    if (lines.ReadError() != 0) {
        err << ReadFailure("'" + path + "'", lines.ReadError());
    } else {
        err << "kazumado-cli: '" << path << "' holds no puzzle\n";
    }
    return std::nullopt;
}

// What one question is made from: the generator's mode and options, and the
// pattern, a named kind drawn with its options or the cells of a file.
struct QuestionRequest {
    GenerationMode mode = GenerationMode::Basic;
    GenerationOptions generation{};
    std::string patternName{};
    PatternOptions pattern{};
    std::string filePattern{};
};

// Puts the pattern on the board: a new random one of a named kind, or the
// cells of the file's puzzle as given 1s.
void PlacePattern(Tables& t, const QuestionRequest& request) {
    if (const auto kind = PatternKinds.find(request.patternName); kind != PatternKinds.end()) {
        MakePattern(t, kind->second, request.pattern);
        return;
    }
    std::string cells = request.filePattern;
    for (char& c : cells) c = c == '.' ? '.' : '1';
    LoadGivens(t, cells);
}

struct Progress {
    bool show = false;
    std::ostream& err;
    int made = 0;

    void Tries(long tries) const {
        if (show && tries >= 0 && tries % 1000 == 0) {
            err << "\r" << made << " questions, " << tries << " tries" << std::flush;
        }
    }
    void Question() {
        ++made;
        if (show) err << "\r" << made << " questions done          " << std::flush;
    }
    void End() const {
        if (show && made > 0) err << "\n";
    }
};

// The question on the board with the fields of `rate`.
Json QuestionJson(const Tables& t, long tries) {
    Json out{{"puzzle", BoardString(t)}};
    AddRatingFields(t, t.HighSensitivity == 1, out);
    out["tries"] = tries;
    return out;
}

// Writes the question's line whole at once, so that a run stopped at any
// moment leaves no line cut and none held back.
void WriteQuestion(std::ostream& out, const Tables& t, long tries) {
    out << QuestionJson(t, tries).dump() << "\n" << std::flush;
}

enum class PatternRun { Question, NoQuestion, Refused, Stopped };

// Generates on the pattern of the board until one question is printed, the
// pattern is refused, or `windows` budget windows pass without a question.
// `tries` counts on over every pattern of the question.
PatternRun GenerateOnPattern(Tables& t, GenerationMode mode, const GenerationOptions& options,
                             int windows, long& tries, Progress& progress, std::ostream& out,
                             std::ostream& err) {
    const long before = tries;
    PatternRun run = PatternRun::NoQuestion;
    int emptyWindows = 0;
    GeneratorEvents events;
    events.counting = [&progress, before](long q) { progress.Tries(q < 0 ? q : before + q); };
    events.finished = [&](Tables& board, const GenerationOutcome& outcome) {
        tries = before + outcome.tries;
        switch (outcome.result) {
            case GenerationResult::Question:
                WriteQuestion(out, board, tries);
                run = PatternRun::Question;
                return false;
            case GenerationResult::BudgetUsedUp:
                if (StopSignals::Received() != 0) {
                    run = PatternRun::Stopped;
                    return false;
                }
                return ++emptyWindows < windows;
            case GenerationResult::Stopped:  // a stopped run ends without this call
                run = PatternRun::Stopped;
                return false;
            case GenerationResult::TooFewCells:
                err << "kazumado-cli: the pattern needs 17 cells or more\n";
                break;
            case GenerationResult::PatternError:
                err << "kazumado-cli: the pattern leaves two empty lines in a band or stack\n";
                break;
        }
        run = PatternRun::Refused;
        return false;
    };
    GenerateQuestion(t, mode, options, events);
    return run;
}

// One question: a pattern from the file, or drawn patterns, one after another,
// until one gives a question within a budget window, or a signal asks to stop
// (Stopped). Refused or NoQuestion after saying why.
PatternRun GenerateOne(Tables& t, const QuestionRequest& request, Progress& progress, Streams io) {
    const bool drawn = PatternKinds.contains(request.patternName);
    long tries = 0;
    for (;;) {
        PlacePattern(t, request);
        const PatternRun run =
            GenerateOnPattern(t, request.mode, request.generation, drawn ? 1 : MostEmptyWindows,
                              tries, progress, io.out, io.err);
        if (run != PatternRun::NoQuestion) return run;
        if (!drawn) {
            io.err << "kazumado-cli: no question on the pattern after " << MostEmptyWindows
                   << " budget windows\n";
            return run;
        }
    }
}

// The end of a run: the status it gives, after saying so when a signal
// stopped it.
int EndRun(const Progress& progress, int status) {
    progress.End();
    const int signal = StopSignals::Received();
    if (signal == 0) return status;
    progress.err << "kazumado-cli: generate stopped by " << SignalName(signal) << " after "
                 << progress.made << (progress.made == 1 ? " question" : " questions") << "\n";
    return StoppedStatus(signal);
}

int RunGenerate(const CommandOptions& options, Streams io) {
    const StopSignals stopSignals;
    Tables t;
    SetStartupOptions(t);
    ResetAll(t);
    if (const auto seed = WholeNumber(options.Value("--seed"))) FixRandomSeed(t, *seed);
    const auto count = WholeNumber(options.Value("--count")).value_or(1);
    Progress progress{io.showProgress, io.err};
    if (IsElimination(options)) {
        EliminationEvents events;
        events.finished = [&](Tables& board) {
            WriteQuestion(io.out, board, 0);
            progress.Question();
            return static_cast<std::uint64_t>(progress.made) < count && io.out &&
                   StopSignals::Received() == 0;
        };
        GenerateByElimination(t, events);
        return EndRun(progress, 0);
    }
    QuestionRequest request{.mode = Modes.at(ModeName(options)),
                            .generation = GenerationOptionsOf(t, options),
                            .patternName = options.Value("--pattern").value_or("180"),
                            .pattern = PatternOptionsOf(options)};
    if (!PatternKinds.contains(request.patternName)) {
        const auto pattern = ReadPattern(request.patternName, io.err);
        if (!pattern) return ExitUsage;
        request.filePattern = *pattern;
    }
    for (std::uint64_t i = 0; i < count && io.out && StopSignals::Received() == 0; ++i) {
        const PatternRun run = GenerateOne(t, request, progress, io);
        if (run == PatternRun::Stopped) break;
        if (run != PatternRun::Question) return EndRun(progress, ExitBadLine);
        progress.Question();
    }
    return EndRun(progress, 0);
}

}  // namespace

Command GenerateCommand() {
    Command c{"generate",
              "new questions, one JSON object each: the puzzle, the fields of rate and the tries",
              {"--rank7", "--uniform"},
              {},
              {{"--mode", "basic|L|H|elimination"},
               {"--pattern", "90|180|L2|L4|FILE"},
               {"--count", "N"},
               {"--seed", "S"},
               {"--waza-l", "0..3"},
               {"--givens", "20-27|28-35"}},
              CheckGenerate};
    c.produce = RunGenerate;
    return c;
}

}  // namespace kz::cli
