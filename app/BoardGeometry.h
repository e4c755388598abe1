// Pixel positions on the board, from PanelSize.
#pragma once

#include "model/Geometry.h"
#include "model/MarkLayout.h"
#include "model/Tables.h"

namespace kz {

inline int CellLeft(const Tables& t, int x) {
    return BoardLeft + t.CellSize * (x - 1);
}
inline int CellTop(const Tables& t, int y) {
    return BoardTop + t.CellSize * (y - 1);
}

// Top-left corner of the pencil mark of digit d inside cell (x, y).
inline Point MarkOrigin(const Tables& t, int x, int y, int d) {
    const int p = t.PanelSize;
    const MarkSlot m = MarkSlotOf(d, t.HorizontalLayout);
    return {CellLeft(t, x) + 4 * p * m.u + 2 * p + (p + 1) / 3 + 2,
            CellTop(t, y) + 5 * p * m.v + p};
}

}  // namespace kz
