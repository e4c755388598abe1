#include "model/PuzzleText.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/InputLines.h"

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

// A cell of pasted text: the given digit, or '.' for an empty mark.
std::optional<char> PastedCell(char c) {
    if (IsGiven(c)) return c;
    if (IsEmptyMark(c) || c == '-') return '.';
    return std::nullopt;
}

// The cells of a drawn row, or nothing when it holds a character that is
// neither a cell, a separator nor a blank.
std::optional<std::string> DrawnRowCells(std::string_view line) {
    std::string cells;
    for (char c : line) {
        if (const std::optional<char> cell = PastedCell(c)) {
            cells.push_back(*cell);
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

// The field without the blanks around it.
std::string_view Trimmed(std::string_view field) {
    while (!field.empty() && IsPuzzleBlank(field.front())) field.remove_prefix(1);
    while (!field.empty() && IsPuzzleBlank(field.back())) field.remove_suffix(1);
    return field;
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
            const std::string_view field = Trimmed(line.substr(start, i - start));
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

// A cell of a puzzle line or row: '1'-'9', '.' or '0'.
bool IsLineCell(char c) {
    return IsGiven(c) || c == '.' || c == '0';
}

// The first `count` non-blank characters of a line as cells; what follows
// them is ignored. Nothing, and the fault, when they are not all cells or
// fewer than `count`.
std::optional<std::string> LeadingCells(std::string_view line, std::size_t count,
                                        PuzzleLineFault& fault) {
    std::string cells;
    for (char c : line) {
        if (cells.size() == count) break;
        if (IsPuzzleBlank(c)) continue;
        if (!IsLineCell(c)) {
            fault = {true, c, cells.size()};
            return std::nullopt;
        }
        cells.push_back(c == '0' ? '.' : c);
    }
    if (cells.size() < count) {
        fault = {false, 0, cells.size()};
        return std::nullopt;
    }
    return cells;
}

// A field of exactly 81 cells, given digits and empty marks only, maybe in
// double quotes.
std::optional<std::string> CellsField(std::string_view field) {
    field = Trimmed(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = Trimmed(field.substr(1, field.size() - 2));
    }
    if (field.size() != PuzzleCells) return std::nullopt;
    std::string cells;
    for (char c : field) {
        const std::optional<char> cell = PastedCell(c);
        if (!cell) return std::nullopt;
        cells.push_back(*cell);
    }
    return cells;
}

// One line of fields separated by commas or semicolons, as generators and
// spreadsheets print them: the first field of 81 cells.
std::optional<std::string> ParseSeparated(const std::vector<std::string_view>& lines) {
    if (lines.size() != 1) return std::nullopt;
    const std::string_view line = lines[0];
    if (line.find_first_of(",;") == std::string_view::npos) return std::nullopt;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ',' && line[i] != ';') continue;
        if (std::optional<std::string> cells = CellsField(line.substr(start, i - start))) {
            return cells;
        }
        start = i + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ParsePastedPuzzle(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (std::optional<std::string> tabbed = ParseTabbed(NonBlankLines(text, true))) return tabbed;
    const std::vector<std::string_view> lines = NonBlankLines(text, false);
    if (std::optional<std::string> drawn = ParseDrawn(lines)) return drawn;
    return ParseSeparated(lines);
}

std::optional<std::string> ParsePuzzleLine(std::string_view line, PuzzleLineFault& fault) {
    const std::string_view field = line.substr(0, line.find('\t'));
    // The common line: 81 cells in a row, nothing between them, read in one
    // pass without a branch per cell (collections run to tens of thousands of
    // lines).
    if (field.size() >= PuzzleCells) {
        std::array<char, PuzzleCells> cells{};
        unsigned strays = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto c = static_cast<unsigned char>(field[i]);
            const unsigned digit = c - unsigned{'1'} < 9u;
            const unsigned empty =
                static_cast<unsigned>(c == '0') | static_cast<unsigned>(c == '.');
            strays |= ~(digit | empty) & 1u;
            cells[i] = digit != 0 ? static_cast<char>(c) : '.';
        }
        if (strays == 0) return std::string(cells.data(), cells.size());
    }
    return LeadingCells(field, PuzzleCells, fault);
}

std::optional<std::string> ParsePuzzleLine(std::string_view line) {
    PuzzleLineFault fault;
    return ParsePuzzleLine(line, fault);
}

std::optional<std::string> ParsePuzzleRow(std::string_view line) {
    const auto filled =
        std::count_if(line.begin(), line.end(), [](char c) { return !IsPuzzleBlank(c); });
    if (filled != RowCells) return std::nullopt;
    PuzzleLineFault fault;
    return LeadingCells(line, RowCells, fault);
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
