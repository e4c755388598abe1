/*
 * Converts the board's three grids to and from text, one line of nine digits per row. Writing and
 * reading go through the grids in the same order: values, initial set, check marks.
 */
#include "model/BoardSection.h"

namespace kz {
namespace {

std::string RowLine(const Grid<std::int32_t>& grid, int y) {
    std::string line;
    for (int x = 1; x <= 9; ++x) line += DigitCharacter(grid[x][y]);
    return line;
}

void AppendGrid(const Grid<std::int32_t>& grid, std::vector<std::string>& lines) {
    for (int y = 1; y <= 9; ++y) lines.push_back(RowLine(grid, y));
}

bool TakeOverGrid(Grid<std::int32_t>& grid, int firstLine, int maxValue, FieldReader& r) {
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            // With y starting at 1, firstLine is the line just above the first row.
            const std::optional<int> digit = r.Digit(firstLine + y, x);
            // Cells read before a missing digit stay overwritten.
            if (!digit) return false;
            // A digit above the limit becomes 0 without failing: 7 in a check mark, whose limit is
            // 4, reads as 0.
            grid[x][y] = *digit <= maxValue ? *digit : 0;
        }
    }
    return true;
}

}  // namespace

char DigitCharacter(int value) {
    // Out-of-range values become '0', which keeps each row at nine characters.
    return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '0';
}

void AppendBoardSection(const Tables& t, std::vector<std::string>& lines) {
    lines.insert(lines.end(),
                 {"", "", "画面サイズ", std::to_string(t.PanelSize), "", "数値データ"});
    AppendGrid(t.CellValue, lines);
    lines.insert(lines.end(), {"", "イニシャルセットデータ"});
    AppendGrid(t.InitialSet, lines);
    lines.insert(lines.end(), {"", "Checkデータ"});
    AppendGrid(t.CheckMark, lines);
}

bool TakeOverBoard(Tables& t, FieldReader& r) {
    return TakeOverGrid(t.CellValue, CellValueLine, 9, r) &&
           TakeOverGrid(t.InitialSet, InitialSetLine, 1, r) &&
           TakeOverGrid(t.CheckMark, CheckMarkLine, 4, r);
}

}  // namespace kz
