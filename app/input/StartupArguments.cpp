/*
 * Turns the command line into one request and later carries it out on the window. Parsing first
 * takes out the language options, then reads what is left as a puzzle, a single file or a mistake;
 * the result is a plain value and no window state is touched. Applying it either hands the
 * question or file to the matching command or shows the error text. The language has to be chosen
 * before parsing, because the error texts are translated while the request is built.
 */
#include "app/input/StartupArguments.h"

#include <variant>

#include "app/commands/PuzzleCommands.h"
#include "app/input/DroppedFiles.h"
#include "model/PuzzleText.h"
#include "packaging/Version.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// The request carries two texts: a fixed English one in value, and a translated one for the
// window's message.
StartupRequest Invalid(const std::string& why, const std::string& shownReason) {
    return {StartupRequest::Kind::Invalid, why, shownReason};
}

// The arguments without each `--lang CODE`; an invalid one when a --lang has
// no known language after it.
std::variant<std::vector<std::string>, StartupRequest> WithoutLanguage(
    const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--lang") {
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 == args.size()) {
            return Invalid("--lang takes en or ja",
                           Tr("--lang の後には en か ja を書いてください"));
        }
        // The increment steps over the code as well, so it is not left in the rest as a file name.
        const std::string& code = args[++i];
        if (!LanguageOfCode(code)) {
            return Invalid(
                "unknown language " + code,
                FillTemplate(Tr("--lang {code}\r使える言語は en と ja です"), {{"code", code}}));
        }
    }
    return rest;
}

}  // namespace

std::optional<Language> LanguageArgument(const std::vector<std::string>& args) {
    std::optional<Language> language;
    // A missing or unknown code is passed over here without an error, and an earlier valid one
    // still counts; ParseStartupArguments reports the mistake.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--lang") {
            if (const std::optional<Language> named = LanguageOfCode(args[i + 1])) {
                language = named;
            }
        }
    }
    return language;
}

StartupRequest ParseStartupArguments(const std::vector<std::string>& allArgs) {
    const auto withoutLanguage = WithoutLanguage(allArgs);
    if (const auto* invalid = std::get_if<StartupRequest>(&withoutLanguage)) return *invalid;
    const auto& args = std::get<std::vector<std::string>>(withoutLanguage);
    if (args.empty()) return {};
    if (args[0] == "--puzzle") {
        if (args.size() != 2) {
            return Invalid("--puzzle takes one puzzle of 81 cells",
                           Tr("--puzzle の後には 81 マスの問題を 1 つだけ書いてください"));
        }
        const std::optional<std::string> cells = ParsePastedPuzzle(args[1]);
        if (!cells) {
            return Invalid("not a puzzle of 81 cells: " + args[1],
                           FillTemplate(Tr("--puzzle {cells}\r81 マスの問題ではありません"),
                                        {{"cells", args[1]}}));
        }
        return {StartupRequest::Kind::Puzzle, *cells};
    }
    // --puzzle is recognised as the first argument alone, so a file name followed by --puzzle and
    // its cells counts as three arguments and ends here.
    if (args.size() != 1) {
        return Invalid("one file or --puzzle, not both or more",
                       Tr("開けるのはファイル 1 つか --puzzle の問題 1 つだけです"));
    }
    // A file whose name begins with a dash is taken for an option; written as ./-name it is
    // accepted as a file.
    if (args[0].starts_with("-")) {
        return Invalid(
            "unknown option " + args[0],
            FillTemplate(Tr("{option}\rこのオプションはありません"), {{"option", args[0]}}));
    }
    return {StartupRequest::Kind::File, args[0]};
}

std::string StartupUsage() {
    return "Usage: kazumado [FILE | --puzzle CELLS] [--lang en|ja]\n"
           "       kazumado --help | --version\n"
           "  FILE            a continuation file, a working-environment file or a puzzle\n"
           "                  collection (one puzzle per line) to open, told by its content\n"
           "  --puzzle CELLS  start with this question: 81 cells, 1-9 a given, '.' or '0' empty\n"
           "  --lang en|ja    the language of this run (English or Japanese), whatever was\n"
           "                  chosen in the menu\n"
           "  --help          this text\n"
           "  --version       the program's version\n";
}

std::optional<std::string> HelpOrVersionAnswer(const std::vector<std::string>& args) {
    // The other arguments are not checked, so a help or version request is answered even on an
    // otherwise invalid line, such as --puzzle --help.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return StartupUsage();
        if (arg == "--version") return "kazumado " + std::string(ProgramVersion) + "\n";
    }
    return std::nullopt;
}

std::string InvalidArgumentsMessage(const StartupRequest& request) {
    return FillTemplate(Tr("起動時の引数を使えません\r{reason}\r\r引数なしで起動しました"),
                        {{"reason", request.shownReason}});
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
    // Reached by the File kind alone, since the other kinds return inside the switch.
    OpenFileByContent(w, request.value);
}

}  // namespace kz
