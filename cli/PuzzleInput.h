// Reading puzzles from text: one puzzle per line, the first 81 non-blank
// characters, row 1 first; 1-9 are givens, '.' or '0' an empty cell. A TAB
// ends the puzzle field, so a short puzzle never takes cells from the next column.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kz::cli {

// The 81 cells of a puzzle line in canonical form ('.' for empty), or nullopt
// with `error` saying what is wrong.
std::optional<std::string> ParsePuzzle(std::string_view line, std::string& error);

// True for lines that carry no puzzle: blank ones and '#' comments.
bool IsSkippedLine(std::string_view line);

}  // namespace kz::cli
