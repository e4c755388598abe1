/*
 * Turns a link's one-based cell coordinates into client pixels. The ends and the arc's circle are
 * first worked out relative to the board's corner; the board origin and the digit's mark offset
 * are added last, so both shift together.
 */
#include "app/window/WireGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/window/BoardGeometry.h"
#include "model/MarkLayout.h"

namespace kz {

Point CandidateOffset(const Tables& t, int d) {
    const int p = t.PanelSize;
    const MarkSlot m = MarkSlotOf(d, t.HorizontalLayout);
    return {4 * p * (m.u + 1), p * (5 * m.v + 3)};
}

WireGeometry WireGeometryOf(const Tables& t, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    const WireRecord& rec = t.WireRec[i];
    const int cell = CellUnit * t.PanelSize;
    const int quarterCell = 4 * t.PanelSize;
    const int fx = rec.FromX, fy = rec.FromY, tx = rec.ToX, ty = rec.ToY;
    // A used slot's WireUsed entry is the link's digit as well as its in-use flag.
    const Point o = CandidateOffset(t, t.WireUsed[i]);
    // The arc's centre lies off the middle of the two ends, the further the
    // further apart they are.
    const int k = std::max(std::abs(tx - fx), std::abs(ty - fy)) + 3;
    // From (1,1) to (4,1), k is 6 and the centre lies at 6 across and -18 down, in quarter cells.
    // Swapping the ends gives +18, so the arc bulges to the other side.
    const int cx = quarterCell * (2 * fx + 2 * tx - 4 - k * (fy - ty));
    const int cy = quarterCell * (2 * fy + 2 * ty - 4 + k * (fx - tx));
    // The centre is equally far from both ends, so the distance to the first one serves as the
    // radius.
    const int ex = cell * (fx - 1) - cx, ey = cell * (fy - 1) - cy;
    const int r =
        static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(ex * ex + ey * ey))));
    const int left = BoardLeft + o.x, top = BoardTop + o.y;
    return {
        .X1 = left + cell * (fx - 1),
        .Y1 = top + cell * (fy - 1),
        .X2 = left + cell * (tx - 1),
        .Y2 = top + cell * (ty - 1),
        .ArcLeft = left + cx - r,
        .ArcTop = top + cy - r,
        .ArcRight = left + cx + r,
        .ArcBottom = top + cy + r,
    };
}

}  // namespace kz
