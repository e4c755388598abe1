// Puzzles as people exchange them in text: pasted from a web page or another
// program, or one per line in a collection file. Every reader gives the 81
// cells row by row, '1'-'9' for a given and '.' for an empty cell, the form
// LoadGivens and BoardString use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kz {

inline constexpr int PuzzleCells = 81;

// A pasted puzzle: one line of 81 cells; nine lines of nine cells, with or
// without spaces and drawn separators ('|', ':', '+', '=' and '-' lines); or
// nine tab-separated lines as the board is copied. An empty cell is '.', '0',
// '-', '_', '*' or 'x'. Nothing when the text is no puzzle or has more or
// fewer than 81 cells.
std::optional<std::string> ParsePastedPuzzle(std::string_view text);

// A puzzle line of a collection: its first 81 non-blank characters, '1'-'9' a
// given, '.' or '0' an empty cell; what follows them is ignored. Nothing when
// the line holds no such puzzle.
std::optional<std::string> ParsePuzzleLine(std::string_view line);

// One row of a nine-line puzzle (.sdk): a line of exactly nine non-blank
// characters, cells as in ParsePuzzleLine.
std::optional<std::string> ParsePuzzleRow(std::string_view line);

// Lines that carry no puzzle: blank ones and '#' comments.
bool IsSkippedPuzzleLine(std::string_view line);

// The blanks every reader passes over: space, tab, CR, LF, VT and FF.
bool IsPuzzleBlank(char c);

}  // namespace kz
