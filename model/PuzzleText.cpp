#include "model/PuzzleText.h"

#include <algorithm>
#include <vector>

namespace kz {
namespace {

constexpr int RowCells = 9;

bool IsGiven(char c) {
    return c >= '1' && c <= '9';
}

// Marks of an empty cell in pasted text; a dash is one too, inside a row.
bool IsEmptyMark(char c) {
    return c == '.' || c == '0' || c == '_' || c == '*' || c == 'x' || c == 'X';
}

bool IsColumnSeparator(char c) {
    return c == '|' || c == ':';
}

bool IsCrossing(char c) {
    return c == '+' || c == '=';
}

// The lines that hold more than blanks; with `keepTabs`, also those that hold
// a tab (an empty row of the copied board is nothing but tabs).
std::vector<std::string_view> NonBlankLines(std::string_view text, bool keepTabs) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        const std::string_view line = text.substr(start, i - start);
        const bool blank = std::all_of(line.begin(), line.end(), IsPuzzleBlank);
        if (!blank || (keepTabs && line.find('\t') != std::string_view::npos)) {
            lines.push_back(line);
        }
        start = i + 1;
    }
    return lines;
}

// A rule drawn between rows: dashes, crossings and column separators only. A
// line of exactly nine dashes between separators is a row of nine empty cells.
bool IsRule(std::string_view line) {
    int dashes = 0;
    bool crossing = false;
    for (char c : line) {
        if (c == '-') {
            ++dashes;
        } else if (IsCrossing(c)) {
            crossing = true;
        } else if (!IsPuzzleBlank(c) && !IsColumnSeparator(c)) {
            return false;
        }
    }
    return crossing || dashes != RowCells;
}

// The cells of a drawn row, or nothing when it holds a character that is
// neither a cell, a separator nor a blank.
std::optional<std::string> DrawnRowCells(std::string_view line) {
    std::string cells;
    for (char c : line) {
        if (IsGiven(c)) {
            cells.push_back(c);
        } else if (IsEmptyMark(c) || c == '-') {
            cells.push_back('.');
        } else if (!IsPuzzleBlank(c) && !IsColumnSeparator(c) && !IsCrossing(c)) {
            return std::nullopt;
        }
    }
    return cells;
}

// One line of 81 cells, or nine rows of nine, with drawn rules between them.
std::optional<std::string> ParseDrawn(const std::vector<std::string_view>& lines) {
    std::vector<std::string> rows;
    for (std::string_view line : lines) {
        if (IsRule(line)) continue;
        std::optional<std::string> cells = DrawnRowCells(line);
        if (!cells) return std::nullopt;
        rows.push_back(std::move(*cells));
    }
    if (rows.size() == 1 && rows[0].size() == PuzzleCells) return rows[0];
    if (rows.size() != RowCells) return std::nullopt;
    std::string puzzle;
    for (const std::string& row : rows) {
        if (row.size() != RowCells) return std::nullopt;
        puzzle += row;
    }
    return puzzle;
}

// Nine lines of nine tab-separated fields, each a digit or empty, as the board
// is copied to the clipboard.
std::optional<std::string> ParseTabbed(const std::vector<std::string_view>& lines) {
    if (lines.size() != RowCells) return std::nullopt;
    std::string puzzle;
    for (std::string_view line : lines) {
        int fields = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i < line.size() && line[i] != '\t') continue;
            std::string_view field = line.substr(start, i - start);
            while (!field.empty() && IsPuzzleBlank(field.front())) field.remove_prefix(1);
            while (!field.empty() && IsPuzzleBlank(field.back())) field.remove_suffix(1);
            if (field.size() > 1) return std::nullopt;
            if (field.empty() || IsEmptyMark(field[0])) {
                puzzle.push_back('.');
            } else if (IsGiven(field[0])) {
                puzzle.push_back(field[0]);
            } else {
                return std::nullopt;
            }
            ++fields;
            start = i + 1;
        }
        if (fields != RowCells) return std::nullopt;
    }
    return puzzle;
}

// The first `count` non-blank characters of a line as cells ('1'-'9', '.' or
// '0'); what follows them is ignored.
std::optional<std::string> LeadingCells(std::string_view line, std::size_t count) {
    std::string cells;
    for (char c : line) {
        if (cells.size() == count) break;
        if (IsPuzzleBlank(c)) continue;
        if (IsGiven(c)) {
            cells.push_back(c);
        } else if (c == '.' || c == '0') {
            cells.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (cells.size() < count) return std::nullopt;
    return cells;
}

}  // namespace

std::optional<std::string> ParsePastedPuzzle(std::string_view text) {
    if (std::optional<std::string> tabbed = ParseTabbed(NonBlankLines(text, true))) return tabbed;
    return ParseDrawn(NonBlankLines(text, false));
}

std::optional<std::string> ParsePuzzleLine(std::string_view line) {
    return LeadingCells(line, PuzzleCells);
}

std::optional<std::string> ParsePuzzleRow(std::string_view line) {
    const auto filled =
        std::count_if(line.begin(), line.end(), [](char c) { return !IsPuzzleBlank(c); });
    if (filled != RowCells) return std::nullopt;
    return LeadingCells(line, RowCells);
}

bool IsSkippedPuzzleLine(std::string_view line) {
    for (char c : line) {
        if (IsPuzzleBlank(c)) continue;
        return c == '#';
    }
    return true;
}

bool IsPuzzleBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace kz
