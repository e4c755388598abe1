// Hand-made block maps for the technique tests: the board is empty unless a
// test fills cells, and blocks are set directly.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "model/Board.h"

namespace kz::testing {

using Cells = std::vector<std::pair<int, int>>;  // (x, y)

// Blocks digit d with `value` everywhere except in `open`.
inline void OpenOnly(Board& t, int d, const Cells& open, int value = 1) {
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) t.BaseBlockMap[d][x][y] = value;
    for (const auto& [x, y] : open) t.BaseBlockMap[d][x][y] = 0;
}

// Leaves exactly the digits of `digits` (e.g. "127") open in (x, y).
inline void CandidatesOf(Board& t, int x, int y, std::string_view digits, int value = 1) {
    for (int d = 1; d <= 9; ++d) {
        const bool open = digits.find(static_cast<char>('0' + d)) != std::string_view::npos;
        t.BaseBlockMap[d][x][y] = open ? 0 : value;
    }
}

// The cells where WazaBlockMap holds `value` for digit d, columns outer.
inline Cells RuledOut(const Board& t, int d, int value) {
    Cells cells;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (t.WazaBlockMap[d][x][y] == value) cells.emplace_back(x, y);
    return cells;
}

// WazaBlockMap entries holding `value`, or all non-zero ones when value is 0.
inline long CountWaza(const Board& t, int value = 0) {
    long n = 0;
    for (int d = 1; d <= 9; ++d)
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) {
                const int v = t.WazaBlockMap[d][x][y];
                n += value == 0 ? v != 0 : v == value;
            }
    return n;
}

}  // namespace kz::testing
