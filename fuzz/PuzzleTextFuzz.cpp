// Any bytes as pasted text and as the lines of a collection: every puzzle read
// is well-formed, reads again as itself in each form the program writes or
// accepts, and does not depend on the kind of line end.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "model/PuzzleText.h"

namespace {

using Puzzle = std::optional<std::string>;

constexpr std::size_t PuzzleCells = kz::PuzzleCells;
constexpr std::size_t RowCells = 9;

using kz::fuzz::Check;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// `count` cells, each '.' or '1'-'9'.
bool IsCells(const std::string& cells, std::size_t count) {
    return cells.size() == count && std::all_of(cells.begin(), cells.end(), [](char c) {
               return c == '.' || (c >= '1' && c <= '9');
           });
}

std::string Replaced(std::string_view text, char from, std::string_view to) {
    std::string out;
    for (char c : text) {
        if (c == from) {
            out += to;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string Joined(const std::vector<std::string>& rows, std::string_view end) {
    std::string text;
    for (const std::string& row : rows) text += row + std::string(end);
    return text;
}

std::vector<std::string> RowsOf(const std::string& puzzle) {
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < RowCells; ++r)
        rows.push_back(puzzle.substr(r * RowCells, RowCells));
    return rows;
}

// The board as it is copied: tab-separated rows ended by CR LF, an empty cell left empty.
std::string CopiedForm(const std::string& puzzle) {
    std::string text;
    for (std::size_t i = 0; i < puzzle.size(); ++i) {
        if (puzzle[i] != '.') text.push_back(puzzle[i]);
        text += i % RowCells == RowCells - 1 ? "\r\n" : "\t";
    }
    return text;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

void CheckPasted(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) {
        // Skipped at the start: the text reads as the rest; a second mark is text.
        const std::string_view rest = text.substr(ByteOrderMark.size());
        if (rest.starts_with(ByteOrderMark)) return;
        Check(kz::ParsePastedPuzzle(text) == kz::ParsePastedPuzzle(rest));
        CheckPasted(rest);
        return;
    }
    const Puzzle pasted = kz::ParsePastedPuzzle(text);
    Check(kz::ParsePastedPuzzle(text) == pasted);
    Check(kz::ParsePastedPuzzle(Replaced(text, '\n', "\r\n")) == pasted);
    Check(kz::ParsePastedPuzzle(Replaced(text, '\n', "\r")) == pasted);
    Check(kz::ParsePastedPuzzle("\r\n" + std::string(text) + "\n\n") == pasted);
    if (!pasted) return;
    Check(IsCells(*pasted, PuzzleCells));
    Check(kz::ParsePastedPuzzle(*pasted) == pasted);
    Check(kz::ParsePastedPuzzle(CopiedForm(*pasted)) == pasted);
    Check(kz::ParsePastedPuzzle(Joined(RowsOf(*pasted), "\n")) == pasted);
    Check(kz::ParsePuzzleLine(*pasted) == pasted);
}

// A line of a collection (no line end in it). Where it holds nothing but cells
// and blanks, pasting it, or nine copies of a row, must give what the
// collection reads.
void CheckCollectionLine(std::string_view line) {
    const Puzzle puzzle = kz::ParsePuzzleLine(line);
    const Puzzle row = kz::ParsePuzzleRow(line);
    const auto filled = static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return !IsBlank(c); }));
    if (kz::IsSkippedPuzzleLine(line)) Check(!puzzle && !row);
    if (puzzle) {
        Check(IsCells(*puzzle, PuzzleCells));
        Check(kz::ParsePuzzleLine(*puzzle) == puzzle);
        if (filled == PuzzleCells) Check(kz::ParsePastedPuzzle(line) == puzzle);
    }
    if (row) {
        Check(filled == RowCells && IsCells(*row, RowCells));
        Check(kz::ParsePuzzleRow(*row) == row);
        const std::vector<std::string> nine(RowCells, std::string(line));
        const std::vector<std::string> cells(RowCells, *row);
        Check(kz::ParsePastedPuzzle(Joined(nine, "\n")) == Joined(cells, ""));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckPasted(text);
    for (std::string_view line : LinesOf(text)) CheckCollectionLine(line);
    return 0;
}
