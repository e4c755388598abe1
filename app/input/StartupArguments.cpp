#include "app/input/StartupArguments.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "app/commands/PuzzleCommands.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/WorkingFileCommands.h"
#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "model/PuzzleText.h"

namespace kz {
namespace {

std::string LowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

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
    return "Usage: kazumado [FILE | --puzzle CELLS]\n"
           "  FILE            a continuation file (.daw), a working-environment file (.dat)\n"
           "                  or a puzzle collection (one puzzle per line) to open\n"
           "  --puzzle CELLS  start with this question: 81 cells, 1-9 a given, '.' or '0' empty\n";
}

bool AsksForHelpOrVersion(const std::vector<std::string>& args) {
    return std::ranges::any_of(args, [](const std::string& arg) {
        return arg == "--help" || arg == "-h" || arg == "--version";
    });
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
    const std::string extension = LowerExtension(request.value);
    if (extension == ".daw") {
        OpenContinuationFile(w, request.value);
    } else if (extension == ".dat") {
        OpenWorkingFileAt(w, request.value);
        w.t.EstimatedMinutes = NoEstimate;
        ApplyPanelSize(w);
        RedrawBoard(w);
    } else {
        OpenCollection(w, request.value);
    }
}

}  // namespace kz
