// What the program is asked to open at start-up, from its command line:
// `kazumado FILE` opens a continuation file (.daw), a working-environment file
// (.dat) or a puzzle collection (any other file); `kazumado --puzzle CELLS`
// starts with that question. Without arguments the start-up is unchanged.
#pragma once

#include <string>
#include <vector>

#include "app/window/Workbench.h"

namespace kz {

struct StartupRequest {
    enum class Kind { Nothing, File, Puzzle, Invalid };
    Kind kind = Kind::Nothing;
    // The file's path, the question's 81 cells ('.' for empty), or for an
    // invalid command line what is wrong with it.
    std::string value;
    // For an invalid command line, the argument at fault and why, as the window says it.
    std::string shownReason = "";

    friend bool operator==(const StartupRequest&, const StartupRequest&) = default;
};

// The request of the arguments after the program's name.
StartupRequest ParseStartupArguments(const std::vector<std::string>& args);

// How to start the program, for the message about an invalid command line.
std::string StartupUsage();

// True when the command line asks for help or the version: a terminal's or a
// script's request, which is answered on standard error without a window.
bool AsksForHelpOrVersion(const std::vector<std::string>& args);

// The message the window shows for an invalid command line.
std::string InvalidArgumentsMessage(const StartupRequest& request);

// Opens what the request names, once the start-up has read the settings file.
// A file that cannot be opened is reported as the menu commands report it; an
// invalid command line is reported with InvalidArgumentsMessage and opens nothing.
void ApplyStartupRequest(Workbench& w, const StartupRequest& request);

}  // namespace kz
