// The cells of one unit as two parallel lists of coordinates, entries 1..9:
// position k of the unit is the cell (xs[k], ys[k]).
#pragma once

#include <array>

namespace kz {

using UnitCoords = std::array<int, 10>;

struct UnitCells {
    UnitCoords xs{};
    UnitCoords ys{};
};

// Row y, left to right.
constexpr UnitCells RowUnit(int y) {
    UnitCells u;
    for (int k = 1; k <= 9; ++k) {
        u.xs[k] = k;
        u.ys[k] = y;
    }
    return u;
}

// Column x, top to bottom.
constexpr UnitCells ColumnUnit(int x) {
    UnitCells u;
    for (int k = 1; k <= 9; ++k) {
        u.xs[k] = x;
        u.ys[k] = k;
    }
    return u;
}

// Box b (1..9, reading order), its cells column fastest.
constexpr UnitCells BoxUnit(int b) {
    const int x0 = 3 * ((b - 1) % 3), y0 = 3 * ((b - 1) / 3);
    UnitCells u;
    for (int k = 1; k <= 9; ++k) {
        u.xs[k] = x0 + (k - 1) % 3 + 1;
        u.ys[k] = y0 + (k - 1) / 3 + 1;
    }
    return u;
}

}  // namespace kz
