#include "cli/Runner.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "cli/Commands.h"
#include "cli/PuzzleInput.h"
#include "model/BoardText.h"

namespace kz::cli {
namespace {

constexpr int ExitBadLine = 1;
constexpr int ExitUsage = 2;
constexpr int ProgressEvery = 50;

struct Invocation {
    const Command* command = nullptr;
    CommandOptions options;
    std::string file;  // empty or "-" reads standard input
};

void PrintHelp(std::ostream& out) {
    out << "Usage: kazumado-cli COMMAND [options] [FILE]\n"
           "Reads one puzzle per line (81 cells, 1-9 given, '.' or '0' empty; blank lines\n"
           "and lines starting with '#' are skipped) from FILE or standard input, and\n"
           "writes one JSON object per puzzle.\n\nCommands:\n";
    for (const Command& c : AllCommands()) {
        out << "  " << c.name;
        for (auto flag : c.flags) out << " [" << flag << "]";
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

std::optional<Invocation> ParseArgs(const std::vector<std::string>& args, std::ostream& err) {
    Invocation inv;
    inv.command = FindCommand(args[0]);
    if (inv.command == nullptr) {
        err << "kazumado-cli: unknown command '" << args[0] << "' (see --help)\n";
        return std::nullopt;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.starts_with("--")) {
            if (!Accepts(*inv.command, a)) {
                err << "kazumado-cli: " << inv.command->name << " has no option '" << a << "'\n";
                return std::nullopt;
            }
            inv.options.flags.insert(a);
        } else if (inv.file.empty()) {
            inv.file = a;
        } else {
            err << "kazumado-cli: more than one input file ('" << inv.file << "', '" << a
                << "')\n";
            return std::nullopt;
        }
    }
    return inv;
}

int ProcessLines(const Invocation& inv, std::istream& in, Streams io) {
    int status = 0;
    int lineNo = 0;
    int done = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNo;
        if (IsSkippedLine(line)) continue;
        std::string error;
        const auto puzzle = ParsePuzzle(line, error);
        if (!puzzle) {
            io.err << "kazumado-cli: line " << lineNo << ": not a puzzle: " << error << "\n";
            status = ExitBadLine;
            continue;
        }
        Tables t;
        SetStartupOptions(t);
        ResetAll(t);
        LoadGivens(t, *puzzle);
        Json out{{"line", lineNo}, {"puzzle", *puzzle}};
        inv.command->run(t, inv.options, out);
        io.out << out.dump() << "\n";
        if (io.showProgress && ++done % ProgressEvery == 0) {
            io.err << "\r" << done << " puzzles done" << std::flush;
        }
    }
    if (io.showProgress && done >= ProgressEvery) io.err << "\r" << done << " puzzles done\n";
    return status;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, Streams io) {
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
    if (inv->file.empty() || inv->file == "-") return ProcessLines(*inv, io.in, io);
    std::ifstream file(inv->file);
    if (!file) {
        io.err << "kazumado-cli: cannot open '" << inv->file << "'\n";
        return ExitUsage;
    }
    return ProcessLines(*inv, file, io);
}

}  // namespace kz::cli
