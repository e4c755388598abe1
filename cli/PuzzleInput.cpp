#include "cli/PuzzleInput.h"

#include <cctype>

namespace kz::cli {
namespace {

constexpr int CellCount = 81;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<std::string> ParsePuzzle(std::string_view line, std::string& error) {
    std::string cells;
    cells.reserve(CellCount);
    for (char c : line) {
        if (cells.size() == CellCount) break;
        if (IsBlank(c)) continue;
        if (c >= '1' && c <= '9') {
            cells.push_back(c);
        } else if (c == '.' || c == '0') {
            cells.push_back('.');
        } else {
            error = "character '" + std::string(1, c) + "' at cell " +
                    std::to_string(cells.size() + 1) + " is not 1-9, '.' or '0'";
            return std::nullopt;
        }
    }
    if (cells.size() < CellCount) {
        error = "only " + std::to_string(cells.size()) + " of 81 cells";
        return std::nullopt;
    }
    return cells;
}

bool IsSkippedLine(std::string_view line) {
    for (char c : line) {
        if (IsBlank(c)) continue;
        return c == '#';
    }
    return true;
}

}  // namespace kz::cli
