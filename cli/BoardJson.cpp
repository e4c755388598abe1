/*
 * Turns a board's move list and candidates into JSON arrays, only reading the tables.
 */
#include "cli/BoardJson.h"

namespace kz::cli {

Json MovesJson(const Tables& t) {
    Json moves = Json::array();
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        moves.push_back({{"x", t.FixedMoveX[i]},
                         {"y", t.FixedMoveY[i]},
                         {"digit", t.FixedMoveValue[i]},
                         {"kind", t.FixedMoveKind[i]}});
    }
    return moves;
}

Json CandidatesJson(const Tables& t) {
    Json cells = Json::array();
    // Rows form the outer loop, so cell (x, y) lands at index 9 * (y - 1) + (x - 1): x = 3, y = 2
    // gives 11.
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            std::string digits;
            if (t.CellValue[x][y] == 0) {
                for (int d = 1; d <= 9; ++d) {
                    // Zero in the block map means the digit is not blocked there.
                    if (t.BaseBlockMap[d][x][y] == 0) digits.push_back(static_cast<char>('0' + d));
                }
            }
            cells.push_back(digits);
        }
    }
    return cells;
}

}  // namespace kz::cli
