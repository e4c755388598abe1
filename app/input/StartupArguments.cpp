#include "app/input/StartupArguments.h"

#include "app/commands/PuzzleCommands.h"
#include "app/input/DroppedFiles.h"
#include "model/PuzzleText.h"
#include "packaging/Version.h"

namespace kz {
namespace {

StartupRequest Invalid(const std::string& why, const std::string& shownReason) {
    return {StartupRequest::Kind::Invalid, why, shownReason};
}

}  // namespace

StartupRequest ParseStartupArguments(const std::vector<std::string>& args) {
    if (args.empty()) return {};
    if (args[0] == "--puzzle") {
        if (args.size() != 2) {
            return Invalid("--puzzle takes one puzzle of 81 cells",
                           "--puzzle の後には 81 マスの問題を 1 つだけ書いてください");
        }
        const std::optional<std::string> cells = ParsePastedPuzzle(args[1]);
        if (!cells) {
            return Invalid("not a puzzle of 81 cells: " + args[1],
                           "--puzzle " + args[1] + "\r81 マスの問題ではありません");
        }
        return {StartupRequest::Kind::Puzzle, *cells};
    }
    if (args.size() != 1) {
        return Invalid("one file or --puzzle, not both or more",
                       "開けるのはファイル 1 つか --puzzle の問題 1 つだけです");
    }
    if (args[0].starts_with("-")) {
        return Invalid("unknown option " + args[0], args[0] + "\rこのオプションはありません");
    }
    return {StartupRequest::Kind::File, args[0]};
}

std::string StartupUsage() {
    return "Usage: kazumado [FILE | --puzzle CELLS | --help | --version]\n"
           "  FILE            a continuation file, a working-environment file or a puzzle\n"
           "                  collection (one puzzle per line) to open, told by its content\n"
           "  --puzzle CELLS  start with this question: 81 cells, 1-9 a given, '.' or '0' empty\n"
           "  --help          this text\n"
           "  --version       the program's version\n";
}

std::optional<std::string> HelpOrVersionAnswer(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return StartupUsage();
        if (arg == "--version") return "kazumado " + std::string(ProgramVersion) + "\n";
    }
    return std::nullopt;
}

std::string InvalidArgumentsMessage(const StartupRequest& request) {
    return "起動時の引数を使えません\r" + request.shownReason + "\r\r引数なしで起動しました";
}

void ApplyStartupRequest(Workbench& w, const StartupRequest& request) {
    switch (request.kind) {
        case StartupRequest::Kind::Puzzle:
            TakeQuestion(w, request.value, "");
            return;
        case StartupRequest::Kind::File:
            break;
        case StartupRequest::Kind::Invalid:
            w.host.ShowPlainMessage(InvalidArgumentsMessage(request));
            return;
        case StartupRequest::Kind::Nothing:
            return;
    }
    OpenFileByContent(w, request.value);
}

}  // namespace kz
