#include "cli/Runner.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include "cli/Commands.h"
#include "cli/InputLines.h"
#include "cli/PuzzleInput.h"
#include "model/BoardText.h"
#include "model/TextLines.h"

namespace kz::cli {
namespace {

constexpr int ProgressEvery = 50;

struct Invocation {
    const Command* command = nullptr;
    CommandOptions options;
    std::string file;  // empty or "-" reads standard input
};

constexpr const char* UsageLine = "Usage: kazumado-cli COMMAND [options] [FILE]\n";

void PrintHelp(std::ostream& out) {
    out << UsageLine
        << "Reads one puzzle per line (81 cells, 1-9 given, '.' or '0' empty; blank lines\n"
           "and lines starting with '#' are skipped) from FILE or standard input, and\n"
           "writes one JSON object per puzzle.\n\nCommands:\n";
    for (const Command& c : AllCommands()) {
        out << "  " << c.name;
        for (auto flag : c.flags) out << " [" << flag << "]";
        for (const ValueOption& v : c.valueOptions)
            out << " [" << v.name << " " << v.placeholder << "]";
        out << "\n      " << c.summary << "\n";
    }
    out << "\nOptions:\n  --help     this text\n  --version  the version\n";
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

std::optional<Invocation> ParseArgs(const std::vector<std::string>& args, std::ostream& err) {
    Invocation inv;
    inv.command = FindCommand(args[0]);
    if (inv.command == nullptr) {
        err << "kazumado-cli: unknown command '" << args[0] << "' (see --help)\n";
        return std::nullopt;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (TakesValue(*inv.command, a)) {
            if (i + 1 >= args.size()) {
                err << "kazumado-cli: option '" << a << "' needs a value\n";
                return std::nullopt;
            }
            inv.options.values[a] = args[++i];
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
    if (inv.command->check) {
        const std::string problem = inv.command->check(inv.options);
        if (!problem.empty()) {
            err << "kazumado-cli: " << inv.command->name << ": " << problem << "\n";
            return std::nullopt;
        }
    }
    return inv;
}

// The puzzle of one line, or nullopt after saying on err why the line holds none.
std::optional<std::string> PuzzleOfLine(const InputLine& line, std::ostream& err) {
    std::string error;
    auto puzzle = line.tooLong ? std::nullopt : ParsePuzzle(line.text, error);
    if (line.tooLong) error = "longer than " + std::to_string(MaxTextFileBytes) + " bytes";
    if (!puzzle) err << "kazumado-cli: line " << line.number << ": not a puzzle: " << error << "\n";
    return puzzle;
}

// False, after saying why on err, when the input could not be read to its end.
bool ReadToTheEnd(const InputLines& lines, std::string_view source, std::ostream& err) {
    if (lines.ReadError() == 0) return true;
    err << "kazumado-cli: cannot read " << source << ": " << std::strerror(lines.ReadError())
        << "\n";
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

int ProcessLines(const Invocation& inv, std::istream& in, std::string_view source, Streams io) {
    int status = 0;
    int done = 0;
    InputLines lines(in);
    InputLine line;
    while (lines.Next(line)) {
        if (!line.tooLong && IsSkippedLine(line.text)) continue;
        const auto puzzle = PuzzleOfLine(line, io.err);
        if (!puzzle) {
            status = ExitBadLine;
            continue;
        }
        Tables t;
        SetStartupOptions(t);
        ResetAll(t);
        LoadGivens(t, *puzzle);
        Json out{{"line", line.number}, {"puzzle", *puzzle}};
        inv.command->run(t, inv.options, out);
        io.out << out.dump() << "\n";
        if (!io.out) break;
        if (io.showProgress && ++done % ProgressEvery == 0) {
            io.err << "\r" << done << " puzzles done" << std::flush;
        }
    }
    if (io.showProgress && done >= ProgressEvery) io.err << "\r" << done << " puzzles done\n";
    if (!io.out) return status;
    return ReadToTheEnd(lines, source, io.err) ? status : ExitUsage;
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
        io.out << "kazumado-cli " << KZ_VERSION << "\n";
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
        return inv->command->produce(inv->options, io);
    }
    if (inv->file.empty() || inv->file == "-")
        return ProcessLines(*inv, io.in, "standard input", io);
    std::ifstream file(inv->file, std::ios::binary);
    if (!file) {
        io.err << "kazumado-cli: cannot open '" << inv->file << "'\n";
        return ExitUsage;
    }
    return ProcessLines(*inv, file, "'" + inv->file + "'", io);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, Streams io) {
    const int status = RunArgs(args, io);
    return OutputWritten(io.out, io.err) ? status : ExitUsage;
}

}  // namespace kz::cli
