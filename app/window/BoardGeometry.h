// The main window's layout in pixels, and positions on the board from PanelSize.
#pragma once

#include "model/Geometry.h"
#include "model/MarkLayout.h"
#include "model/Tables.h"

namespace kz {

// A cell is CellUnit * PanelSize pixels wide and high.
inline constexpr int CellUnit = 16;
// The board's top-left corner in the client area.
inline constexpr int BoardLeft = 175;
inline constexpr int BoardTop = 15;
// The board's left edge as a column and its top edge as a row of text cells,
// from which the cell digits and the answer banner are placed.
inline constexpr int DigitColumnBase = 22;
inline constexpr int BannerRowBase = 1;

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
