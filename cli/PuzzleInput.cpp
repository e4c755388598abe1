#include "cli/PuzzleInput.h"

#include <algorithm>

namespace kz::cli {
namespace {

constexpr int CellCount = 81;

// What isspace counts as blank in the C locale, without a library call per byte.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The byte as it can be shown on a terminal: printable ASCII as itself, any
// other byte as \xHH.
std::string Readable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string(1, c);
    constexpr char Hex[] = "0123456789abcdef";
    return {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
}

}  // namespace

std::optional<std::string> ParsePuzzle(std::string_view line, std::string& error) {
    std::string cells(line.substr(0, CellCount));
    // The common line: 81 cells in a row, nothing between them.
    const bool plain = cells.size() == CellCount &&
                       std::all_of(cells.begin(), cells.end(),
                                   [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (plain) {
        std::replace(cells.begin(), cells.end(), '0', '.');
        return cells;
    }
    cells.clear();
    for (char c : line) {
        if (cells.size() == CellCount || c == '\t') break;
        if (IsBlank(c)) continue;
        if (c >= '1' && c <= '9') {
            cells.push_back(c);
        } else if (c == '.' || c == '0') {
            cells.push_back('.');
        } else {
            error = "character '" + Readable(c) + "' at cell " + std::to_string(cells.size() + 1) +
                    " is not 1-9, '.' or '0'";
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
