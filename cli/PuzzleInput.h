// Puzzle lines as the command line reports them: the line rule is the one the
// window's collections follow (ParsePuzzleLine); this words why a line holds
// no puzzle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/InputLines.h"

namespace kz::cli {

// The 81 cells of a puzzle line in canonical form ('.' for empty), or nullopt
// with `error` saying what is wrong.
std::optional<std::string> ParsePuzzle(std::string_view line, std::string& error);

// The same for a line as read, which may have been too long to be a puzzle.
std::optional<std::string> ParsePuzzle(const InputLine& line, std::string& error);

}  // namespace kz::cli
