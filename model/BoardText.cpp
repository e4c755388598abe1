/*
 * Maps between the 81-character line and the board's 1-based [x][y] arrays, row by row: x = 2, y =
 * 3 is character 19.
 */
#include "model/BoardText.h"

namespace kz {

void LoadGivens(Board& t, std::string_view cells) {
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const std::size_t i = static_cast<std::size_t>((y - 1) * 9 + (x - 1));
            // Text shorter than 81 characters leaves the remaining cells empty; anything beyond 81
            // is ignored.
            const char c = i < cells.size() ? cells[i] : '.';
            const int d = (c >= '1' && c <= '9') ? c - '0' : 0;
            t.CellValue[x][y] = d;
            t.InitialSet[x][y] = d > 0 ? 1 : 0;
        }
    }
}

std::string BoardString(const Board& t) {
    std::string s;
    s.reserve(81);
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const int d = t.CellValue[x][y];
            s.push_back(d >= 1 && d <= 9 ? static_cast<char>('0' + d) : '.');
        }
    }
    return s;
}

}  // namespace kz
