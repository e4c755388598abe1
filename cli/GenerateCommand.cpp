#include <array>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "cli/Commands.h"
#include "cli/GenerateProgress.h"
#include "cli/InOrder.h"
#include "cli/InputFile.h"
#include "cli/PuzzleInput.h"
#include "cli/QuestionMaker.h"
#include "cli/StopSignals.h"
#include "cli/TechniqueNames.h"
#include "model/InputLines.h"
#include "model/PuzzleText.h"
#include "solve/Patterns.h"
#include "solve/QuestionGenerator.h"

namespace kz::cli {
namespace {

// Questions in flight per job: enough to keep every thread busy past a slow one.
constexpr std::size_t QuestionsPerJob = 4;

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

std::string ModeName(const CommandOptions& options) {
    return options.Value("--mode").value_or("basic");
}

bool IsElimination(const CommandOptions& options) {
    return ModeName(options) == "elimination";
}

// The options that choose how the generator works, which a question for a
// technique leaves to its own generator.
constexpr std::array<std::string_view, 5> GeneratorChoices{"--mode", "--waza-l", "--rank7",
                                                           "--givens", "--uniform"};

std::string CheckTechnique(const CommandOptions& options) {
    const auto name = options.Value("--technique");
    if (!TechniqueNamed(*name)) {
        return "--technique must be one of " + TechniqueNameList(", ") + ", not '" + *name + "'";
    }
    for (std::string_view choice : GeneratorChoices) {
        if (options.Has(choice) || options.Value(choice)) {
            return "--technique does not go with " + std::string(choice);
        }
    }
    const auto pattern = options.Value("--pattern");
    if (pattern && !PatternKinds.contains(*pattern)) {
        return "--technique takes --pattern 90, 180, L2 or L4, the symmetry of the givens";
    }
    return "";
}

std::string CheckGenerate(const CommandOptions& options) {
    if (options.Value("--technique")) {
        if (std::string error = CheckTechnique(options); !error.empty()) return error;
    } else if (!IsElimination(options) && !Modes.contains(ModeName(options))) {
        return "--mode must be basic, L, H or elimination";
    }
    if (!options.Value("--technique") && IsElimination(options) && options.Value("--pattern")) {
        return "--pattern does not go with --mode elimination, which needs no pattern";
    }
    const auto count = options.Number("--count");
    if (options.Value("--count") && (!count || *count < 1)) return "--count needs a number from 1";
    if (options.Value("--seed") && !options.Number("--seed")) {
        return "--seed needs a whole number from 0";
    }
    const auto choice = options.Number("--waza-l");
    if (options.Value("--waza-l") && (!choice || *choice > 3)) return "--waza-l needs 0, 1, 2 or 3";
    const auto givens = options.Value("--givens");
    if (givens && *givens != "20-27" && *givens != "28-35") return "--givens needs 20-27 or 28-35";
    return "";
}

// The generator's options that the command line sets.
GenerationOptions GenerationOptionsOf(const Tables& t, const CommandOptions& options) {
    return {.wazaLChoice = static_cast<int>(options.Number("--waza-l").value_or(0)),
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

// What every question of the run is made from, or nullopt after saying on
// err why the pattern file cannot be read.
std::optional<QuestionRequest> RequestOf(const CommandOptions& options, std::ostream& err) {
    Tables startup;
    SetStartupOptions(startup);
    QuestionRequest request;
    request.seed = options.Number("--seed");
    if (const auto technique = options.Value("--technique")) {
        request.technique = TechniqueNamed(*technique);
        request.drawnKind = PatternKinds.at(options.Value("--pattern").value_or("180"));
        return request;
    }
    if (IsElimination(options)) {
        request.elimination = true;
        return request;
    }
    request.mode = Modes.at(ModeName(options));
    request.generation = GenerationOptionsOf(startup, options);
    request.pattern = PatternOptionsOf(options);
    const std::string patternName = options.Value("--pattern").value_or("180");
    if (const auto kind = PatternKinds.find(patternName); kind != PatternKinds.end()) {
        request.drawnKind = kind->second;
        return request;
    }
    auto pattern = ReadPattern(patternName, err);
    if (!pattern) return std::nullopt;
    request.filePattern = std::move(*pattern);
    return request;
}

// Writes the question's line whole and at once, or says why it has none;
// false ends the run.
bool Emit(const QuestionJob& job, std::ostream& out, GenerateProgress& progress, int& status) {
    switch (job.end) {
        case QuestionEnd::Made:
            out << job.text << std::flush;
            if (!out) return false;
            progress.Question();
            return true;
        case QuestionEnd::Refused:
        case QuestionEnd::NoQuestion:
            progress.Say(job.text);
            status = ExitBadLine;
            return false;
        case QuestionEnd::Stopped:
            break;
    }
    return false;
}

// The end of a run: the status it gives, after saying so when a signal
// stopped it.
int EndRun(GenerateProgress& progress, int status) {
    progress.Finish();
    const int signal = StopSignals::Received();
    if (signal == 0) return status;
    const int made = progress.Made();
    progress.Say("kazumado-cli: generate stopped by " + std::string(SignalName(signal)) +
                 " after " + std::to_string(made) + (made == 1 ? " question\n" : " questions\n"));
    return StoppedStatus(signal);
}

// Makes the questions on `jobs` threads and writes each line as soon as it
// and every question before it are made. The first question without one, a
// failed write or a signal ends the run; the questions after it are dropped.
int RunGenerate(const CommandOptions& options, int jobs, Streams io) {
    const StopSignals stopSignals;
    const auto request = RequestOf(options, io.err);
    if (!request) return ExitUsage;
    const auto count = options.Number("--count").value_or(1);
    GenerateProgress progress(io.showProgress, !request->elimination, io.err);
    std::atomic<bool> ending{false};
    QuestionHooks hooks;
    hooks.stopRequested = [&ending] {
        return ending.load(std::memory_order_relaxed) || StopSignals::Received() != 0;
    };
    if (io.showProgress) hooks.tried = [&progress](long tries) { progress.AddTries(tries); };
    std::uint64_t numbered = 0;
    const auto nextQuestion = [&](QuestionJob& job) {
        if (numbered == count || hooks.stopRequested()) return false;
        job.number = numbered++;
        return true;
    };
    const auto make = [&](QuestionJob& job) { MakeQuestion(*request, hooks, job); };
    int status = 0;
    const auto write = [&](const QuestionJob& job) {
        if (Emit(job, io.out, progress, status)) return true;
        ending = true;
        return false;
    };
    RunInOrder<QuestionJob>(jobs, QuestionsPerJob * static_cast<std::size_t>(jobs),
                            {nextQuestion, make, write});
    return EndRun(progress, status);
}

// The usage's placeholder of --technique, kept for the usage's lifetime.
std::string_view TechniqueChoices() {
    static const std::string choices = TechniqueNameList("|");
    return choices;
}

}  // namespace

Command GenerateCommand() {
    Command c{"generate",
              "new questions, one JSON object each: the puzzle, the fields of rate and the tries "
              "(--technique: a question that needs it, with the steps that use it)",
              {"--rank7", "--uniform"},
              {},
              {{"--mode", "basic|L|H|elimination"},
               {"--technique", TechniqueChoices()},
               {"--pattern", "90|180|L2|L4|FILE"},
               {"--count", "N"},
               {"--seed", "S"},
               {"--waza-l", "0..3"},
               {"--givens", "20-27|28-35"},
               LanguageOption},
              CheckGenerate};
    c.produce = RunGenerate;
    return c;
}

}  // namespace kz::cli
