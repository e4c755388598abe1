/*
 * Turns the outcome of the shared puzzle line parser into either the cells or an error text. The
 * error is written only when there are no cells.
 */
#include "cli/PuzzleInput.h"

#include "model/PuzzleText.h"

namespace kz::cli {
namespace {

// The byte as it can be shown on a terminal: printable ASCII as itself, any
// other byte as \xHH.
std::string Readable(char c) {
    // Unsigned, so that bytes from 0x80 up give valid indexes: 0xE9 becomes "\xe9".
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string(1, c);
    constexpr char Hex[] = "0123456789abcdef";
    return {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
}

}  // namespace

std::optional<std::string> ParsePuzzle(std::string_view line, std::string& error) {
    PuzzleLineFault fault;
    std::optional<std::string> cells = ParsePuzzleLine(line, fault);
    if (cells) return cells;
    if (fault.badCharacter) {
        // Cells are counted from 1, so a bad character after 4 read cells is at cell 5.
        error = "character '" + Readable(fault.character) + "' at cell " +
                std::to_string(fault.cellsRead + 1) + " is not 1-9, '.' or '0'";
    } else {
        error = "only " + std::to_string(fault.cellsRead) + " of 81 cells";
    }
    return std::nullopt;
}

std::optional<std::string> ParsePuzzle(const InputLine& line, std::string& error) {
    // The flag is tested first, because a cut text must not be judged as the whole line.
    if (!line.tooLong) return ParsePuzzle(line.text, error);
    error = "longer than " + std::to_string(MaxPuzzleLineBytes) + " bytes";
    return std::nullopt;
}

}  // namespace kz::cli
