#include "cli/Runner.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "cli/Commands.h"
#include "cli/InOrder.h"
#include "cli/InputFile.h"
#include "cli/PuzzleInput.h"
#include "cli/WholeNumber.h"
#include "model/BoardText.h"
#include "model/InputLines.h"
#include "model/PuzzleText.h"
#include "packaging/Version.h"
#include "texts/Language.h"

namespace kz::cli {
namespace {

constexpr int ProgressEvery = 50;
constexpr int MaxJobs = 1024;
// Lines handed to a worker at once, so that the threads meet rarely, and the
// batches in flight per job: enough to keep every thread busy past a slow one
// (32 · 4 = 128 lines per job).
constexpr std::size_t BatchLines = 32;
constexpr std::size_t BatchesPerJob = 4;

int DefaultJobs() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

struct Invocation {
    const Command* command = nullptr;
    CommandOptions options;
    std::string file;  // empty or "-" reads standard input
    int jobs = DefaultJobs();
    int firstLine = 1;                 // the number of the first input line
    std::optional<Document> document;  // written instead of JSON Lines
};

constexpr const char* UsageLine = "Usage: kazumado-cli COMMAND [options] [FILE]\n";

void PrintHelp(std::ostream& out) {
    out << UsageLine
        << "Reads one puzzle per line (81 cells, 1-9 given, '.' or '0' empty; blank lines\n"
           "and lines starting with '#' are skipped) from FILE or standard input, and\n"
           "writes one JSON object per puzzle (walkthrough --format html: one HTML\n"
           "document for them all).\n\nCommands:\n";
    for (const Command& c : AllCommands()) {
        out << "  " << c.name;
        for (auto flag : c.flags) out << " [" << flag << "]";
        for (const ValueOption& v : c.valueOptions) {
            const std::string option = std::string(v.name) + " " + std::string(v.placeholder);
            out << " " << (v.required ? option : "[" + option + "]");
        }
        out << "\n      " << c.summary << "\n";
    }
    out << "\nOptions:\n  --help     this text\n  --version  the version\n"
           "  --jobs N   every command: puzzles (for generate: questions) worked on at once\n"
           "             (default: the number of cores); the output is the same, in order\n"
           "  --first-line N\n"
           "             every command: number the first input line N (default 1), so that\n"
           "             a piece of a longer list reports the line numbers of the whole\n"
           "  --lang en|ja\n"
           "             explain, rate, generate, walkthrough: the language of their prose\n"
           "             (explanations, walkthrough, level names; default ja, Japanese);\n"
           "             JSON keys and messages on standard error stay as they are\n";
}

const Command* FindCommand(std::string_view name) {
    for (const Command& c : AllCommands()) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

bool Accepts(const Command& c, std::string_view flag) {
    for (auto f : c.flags) {
        if (f == flag) return true;
    }
    return false;
}

// Anything starting with '-' except "-" alone (standard input) is meant as an
// option, never as a file name.
bool IsOption(std::string_view arg) {
    return arg.size() > 1 && arg.starts_with('-');
}

bool TakesValue(const Command& c, std::string_view option) {
    for (const ValueOption& v : c.valueOptions) {
        if (v.name == option) return true;
    }
    return false;
}

bool AnyCommandAccepts(std::string_view flag) {
    for (const Command& c : AllCommands()) {
        if (Accepts(c, flag) || TakesValue(c, flag)) return true;
    }
    return false;
}

void RefuseOption(const Command& c, std::string_view arg, std::ostream& err) {
    if (AnyCommandAccepts(arg)) {
        err << "kazumado-cli: " << c.name << " has no option '" << arg << "'\n";
    } else {
        err << "kazumado-cli: unknown option '" << arg << "'\n" << UsageLine;
    }
}

// A whole number from 1 to `max`, all of `text`.
std::optional<int> PositiveNumber(const std::string& text, int max) {
    const auto value = WholeNumber<int>(text);
    if (!value || *value < 1 || *value > max) return std::nullopt;
    return value;
}

// The options every command takes, each with a whole number.
bool IsGeneralOption(std::string_view arg) {
    return arg == "--jobs" || arg == "--first-line";
}

bool SetGeneralOption(Invocation& inv, const std::string& option, const std::string& value,
                      std::ostream& err) {
    const int max = option == "--jobs" ? MaxJobs : std::numeric_limits<int>::max();
    const auto number = PositiveNumber(value, max);
    if (!number) {
        err << "kazumado-cli: " << option << " needs a whole number from 1 to " << max << "\n";
        return false;
    }
    (option == "--jobs" ? inv.jobs : inv.firstLine) = *number;
    return true;
}

// The value after the option at `i`, which it moves past; nothing, after
// saying so, when the arguments end there or the next one is an option of its
// own ("--...").
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       std::ostream& err) {
    if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        err << "kazumado-cli: option '" << args[i] << "' needs a value\n";
        return std::nullopt;
    }
    return args[++i];
}

// Chooses the language of the prose: --lang's, Japanese without it; false,
// after saying why, for a code that names no language.
bool ChooseLanguage(const CommandOptions& options, std::ostream& err) {
    const std::string code = options.Value("--lang").value_or("ja");
    const std::optional<Language> language = LanguageOfCode(code);
    if (!language) {
        err << "kazumado-cli: --lang is en or ja, not '" << code << "'\n";
        return false;
    }
    SetLanguage(*language);
    return true;
}

std::optional<Invocation> ParseArgs(const std::vector<std::string>& args, std::ostream& err) {
    Invocation inv;
    inv.command = FindCommand(args[0]);
    if (inv.command == nullptr) {
        err << "kazumado-cli: unknown command '" << args[0] << "' (see --help)\n";
        return std::nullopt;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (IsGeneralOption(a) || TakesValue(*inv.command, a)) {
            const std::optional<std::string> value = OptionValue(args, i, err);
            if (!value) return std::nullopt;
            if (!IsGeneralOption(a)) {
                inv.options.values[a] = *value;
            } else if (!SetGeneralOption(inv, a, *value, err)) {
                return std::nullopt;
            }
        } else if (IsOption(a)) {
            if (!Accepts(*inv.command, a)) {
                RefuseOption(*inv.command, a, err);
                return std::nullopt;
            }
            inv.options.flags.insert(a);
        } else if (inv.file.empty()) {
            inv.file = a;
        } else {
            err << "kazumado-cli: more than one input file ('" << inv.file << "', '" << a << "')\n";
            return std::nullopt;
        }
    }
    if (!ChooseLanguage(inv.options, err)) return std::nullopt;
    if (inv.command->check) {
        const std::string problem = inv.command->check(inv.options);
        if (!problem.empty()) {
            err << "kazumado-cli: " << inv.command->name << ": " << problem << "\n";
            return std::nullopt;
        }
    }
    if (inv.command->document) inv.document = inv.command->document(inv.options);
    return inv;
}

enum class LineKind { Skipped, Puzzle, NotAPuzzle };

// One line of the input and what it prints.
struct LineJob {
    InputLine line;        // as read
    long long number = 0;  // counted from the first line's number
    LineKind kind = LineKind::Skipped;
    std::string output;  // the JSON line of a puzzle, or why the line holds none
};

// The next line as read; false at the end of the input.
bool NextLine(InputLines& lines, int firstLine, LineJob& job) {
    if (!lines.Next(job.line)) return false;
    job.number = job.line.number + static_cast<long long>(firstLine) - 1;
    return true;
}

// The JSON line of the command's answer for a puzzle.
void RunOnPuzzle(const Invocation& inv, const std::string& puzzle, long long number,
                 std::string& output) {
    if (inv.command->runOnText) {
        output = "{\"line\":";
        output += std::to_string(number);
        output += ",\"puzzle\":\"";
        output += puzzle;
        output += '"';
        if (inv.command->runOnText(puzzle, inv.options, output)) {
            output += "}\n";
            return;
        }
    }
    Tables t;
    SetStartupOptions(t);
    ResetAll(t);
    LoadGivens(t, puzzle);
    if (inv.document) {
        output = inv.document->part(t, number, puzzle);
        return;
    }
    Json out{{"line", number}, {"puzzle", puzzle}};
    inv.command->run(t, inv.options, out);
    output = out.dump();
    output += '\n';
}

// Reads the line and runs the command on its puzzle; safe on any thread.
void RunJob(const Invocation& inv, LineJob& job) {
    const InputLine& line = job.line;
    job.output.clear();
    if (!line.tooLong && IsSkippedPuzzleLine(line.text)) {
        job.kind = LineKind::Skipped;
        return;
    }
    std::string error;
    const auto puzzle = ParsePuzzle(line, error);
    if (!puzzle) {
        job.kind = LineKind::NotAPuzzle;
        job.output =
            "kazumado-cli: line " + std::to_string(job.number) + ": not a puzzle: " + error + "\n";
        return;
    }
    job.kind = LineKind::Puzzle;
    RunOnPuzzle(inv, *puzzle, job.number, job.output);
}

// Writes the jobs out one by one, with the progress count on terminals.
struct Writer {
    Streams io;
    int status = 0;
    int done = 0;

    // False when the output could not be written.
    bool Emit(const LineJob& job) {
        if (job.kind == LineKind::Skipped) return true;
        if (job.kind == LineKind::NotAPuzzle) {
            io.err << job.output;
            status = ExitBadLine;
            return true;
        }
        io.out << job.output;
        if (!io.out) return false;
        if (io.showProgress && ++done % ProgressEvery == 0) {
            io.err << "\r" << done << " puzzles done" << std::flush;
        }
        return true;
    }
};

// False, after saying why on err, when the input could not be read to its end.
bool ReadToTheEnd(const InputLines& lines, std::string_view source, std::ostream& err) {
    if (lines.ReadError() == 0) return true;
    err << ReadFailure(source, lines.ReadError());
    return false;
}

// False, after saying why on err, when the output could not be written in full.
// Call it right after the failing write, while errno still holds the reason.
bool OutputWritten(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return true;
    err << "kazumado-cli: cannot write the output: " << std::strerror(errno) << "\n";
    return false;
}

// The next lines, at most BatchLines; false at the end of the input.
bool NextBatch(InputLines& lines, int firstLine, std::vector<LineJob>& batch) {
    batch.resize(BatchLines);
    std::size_t read = 0;
    while (read < BatchLines && NextLine(lines, firstLine, batch[read])) ++read;
    batch.resize(read);
    return read > 0;
}

int ProcessLines(const Invocation& inv, std::istream& in, std::string_view source, Streams io) {
    InputLines lines(in);
    Writer writer{io};
    if (inv.document) io.out << inv.document->opening;
    if (inv.jobs == 1) {
        LineJob job;
        while (NextLine(lines, inv.firstLine, job)) {
            RunJob(inv, job);
            if (!writer.Emit(job)) break;
        }
    } else {
        using Batch = std::vector<LineJob>;
        const auto work = [&](Batch& batch) {
            for (LineJob& job : batch) RunJob(inv, job);
        };
        const auto emit = [&](const Batch& batch) {
            for (const LineJob& job : batch) {
                if (!writer.Emit(job)) return false;
            }
            return true;
        };
        RunInOrder<Batch>(
            inv.jobs, BatchesPerJob * static_cast<std::size_t>(inv.jobs),
            {[&](Batch& batch) { return NextBatch(lines, inv.firstLine, batch); }, work, emit});
    }
    if (io.showProgress && writer.done >= ProgressEvery) {
        io.err << "\r" << writer.done << " puzzles done\n";
    }
    if (inv.document && io.out) io.out << inv.document->closing;
    if (!io.out) return writer.status;
    return ReadToTheEnd(lines, source, io.err) ? writer.status : ExitUsage;
}

int RunArgs(const std::vector<std::string>& args, Streams io) {
    if (args.empty()) {
        PrintHelp(io.err);
        return ExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintHelp(io.out);
        return 0;
    }
    if (args[0] == "--version") {
        io.out << "kazumado-cli " << ProgramVersion << "\n";
        return 0;
    }
    const auto inv = ParseArgs(args, io.err);
    if (!inv) return ExitUsage;
    if (inv->command->produce) {
        if (!inv->file.empty()) {
            io.err << "kazumado-cli: " << inv->command->name << " reads no puzzles ('" << inv->file
                   << "')\n";
            return ExitUsage;
        }
        return inv->command->produce(inv->options, inv->jobs, io);
    }
    if (inv->file.empty() || inv->file == "-")
        return ProcessLines(*inv, io.in, "standard input", io);
    std::ifstream file;
    if (!OpenInputFile(file, inv->file, io.err)) return ExitUsage;
    return ProcessLines(*inv, file, "'" + inv->file + "'", io);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, Streams io) {
    const int status = RunArgs(args, io);
    return OutputWritten(io.out, io.err) ? status : ExitUsage;
}

}  // namespace kz::cli
