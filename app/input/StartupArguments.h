// What the program is asked to open at start-up, from its command line:
// `kazumado FILE` opens a continuation file, a working-environment file or a
// puzzle collection, told by its content as a file dropped on the window;
// `kazumado --puzzle CELLS` starts with that question; `--lang en|ja`, before
// or after them, chooses the language of that run. Without arguments the
// start-up is unchanged.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/window/Workbench.h"
#include "texts/Language.h"

namespace kz {

struct StartupRequest {
    enum class Kind { Nothing, File, Puzzle, Invalid };
    Kind kind = Kind::Nothing;
    // The file's path, the question's 81 cells ('.' for empty), or for an
    // invalid command line what is wrong with it.
    std::string value;
    // For an invalid command line, the argument at fault and why, as the
    // window says it, in the language of the run (LanguageArgument).
    std::string shownReason = "";

    friend bool operator==(const StartupRequest&, const StartupRequest&) = default;
};

// The language a valid `--lang CODE` among the arguments names (the last
// one), to be chosen before the request is parsed; nothing without one.
std::optional<Language> LanguageArgument(const std::vector<std::string>& args);

// The request of the arguments after the program's name, `--lang CODE` left
// out; a --lang without en or ja after it makes the command line invalid.
StartupRequest ParseStartupArguments(const std::vector<std::string>& args);

// How to start the program, for the message about an invalid command line.
std::string StartupUsage();

// The answer to a command line that asks for help (--help, -h) or the version
// (--version), the first of them it names: the usage, or the program's name
// and version. A terminal's or a script's request, answered on standard output
// before the window toolkit starts; nothing for any other command line.
std::optional<std::string> HelpOrVersionAnswer(const std::vector<std::string>& args);

// The message the window shows for an invalid command line.
std::string InvalidArgumentsMessage(const StartupRequest& request);

// Opens what the request names, once the start-up has read the settings file.
// A file that cannot be opened is reported as the menu commands report it; an
// invalid command line is reported with InvalidArgumentsMessage and opens nothing.
void ApplyStartupRequest(Workbench& w, const StartupRequest& request);

}  // namespace kz
