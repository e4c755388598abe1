// Where each digit's pencil mark sits in the 3x3 grid inside a cell.
#pragma once

namespace kz {

// Column u and row v (both 0..2) of digit d's mark. Horizontal layout runs
// 1 2 3 across the top row; the other runs 1 2 3 down the left column.
struct MarkSlot {
    int u = 0;
    int v = 0;
};

inline MarkSlot MarkSlotOf(int d, int horizontalLayout) {
    const int q = (d - 1) / 3, r = (d - 1) % 3;
    return horizontalLayout == 1 ? MarkSlot{r, q} : MarkSlot{q, r};
}

}  // namespace kz
