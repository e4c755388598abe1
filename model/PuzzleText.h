// Puzzles as people exchange them in text: pasted from a web page or another
// program, or one per line in a collection file. Every reader gives the 81
// cells row by row, '1'-'9' for a given and '.' for an empty cell, the form
// LoadGivens and BoardString use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kz {

inline constexpr int PuzzleCells = 81;

// A pasted puzzle: one line of 81 cells; nine lines of nine cells, with or
// without spaces and drawn separators ('|', ':', '+', '=' and '-' lines); nine
// tab-separated lines as the board is copied; or one line of comma- or
// semicolon-separated fields, the first field of 81 cells taken. An empty
// cell is '.', '0', '-', '_', '*' or 'x'; a UTF-8 byte-order mark at the start
// is skipped. Nothing when the text is no puzzle or has more or fewer than 81
// cells.
std::optional<std::string> ParsePastedPuzzle(std::string_view text);

// Why a line holds no puzzle: a byte that is no cell, or too few cells.
struct PuzzleLineFault {
    bool badCharacter = false;
    char character = 0;         // the byte that is no cell
    std::size_t cellsRead = 0;  // the cells before the fault
};

// A puzzle line, as both the window's collections and the command line read
// it: the first 81 non-blank characters before the first TAB, '1'-'9' a
// given, '.' or '0' an empty cell; what follows them is ignored. Nothing, and
// the fault, when the line holds no such puzzle.
std::optional<std::string> ParsePuzzleLine(std::string_view line, PuzzleLineFault& fault);
std::optional<std::string> ParsePuzzleLine(std::string_view line);

// One row of a nine-line puzzle (.sdk): a line of exactly nine non-blank
// characters, cells as in ParsePuzzleLine.
std::optional<std::string> ParsePuzzleRow(std::string_view line);

// Lines that carry no puzzle: blank ones and '#' comments.
bool IsSkippedPuzzleLine(std::string_view line);

// The blanks every reader passes over: space, tab, CR, LF, VT and FF.
bool IsPuzzleBlank(char c);

}  // namespace kz
