#include "chains/Wires.h"

#include "model/MarkLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kz {
namespace {

std::int16_t Px(int v) {
    return static_cast<std::int16_t>(v);
}

}  // namespace

Point CandidateOffset(const Tables& t, int d) {
    const int p = t.PanelSize;
    const MarkSlot m = MarkSlotOf(d, t.HorizontalLayout);
    return {4 * p * (m.u + 1), p * (5 * m.v + 3)};
}

void ComputeWireGeometry(Tables& t) {
    const int slot = t.CurrentWire;
    if (slot < 1 || slot > WireSlots) return;
    const WireRecord& rec = t.WireRec[static_cast<std::size_t>(slot)];
    const int p = t.PanelSize;
    const int fx = rec.FromX, fy = rec.FromY, tx = rec.ToX, ty = rec.ToY;
    const Point o = CandidateOffset(t, t.WireUsed[static_cast<std::size_t>(slot)]);
    const int k = std::max(std::abs(tx - fx), std::abs(ty - fy)) + 3;
    const int cx = 4 * p * (2 * fx + 2 * tx - 4 - k * (fy - ty));
    const int cy = 4 * p * (2 * fy + 2 * ty - 4 + k * (fx - tx));
    const int ex = 16 * p * (fx - 1) - cx, ey = 16 * p * (fy - 1) - cy;
    const int r =
        static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(ex * ex + ey * ey))));
    WireGeometry& g = t.WireGeom[static_cast<std::size_t>(slot)];
    g.X1 = Px(BoardLeft + 16 * p * (fx - 1) + o.x);
    g.Y1 = Px(BoardTop + 16 * p * (fy - 1) + o.y);
    g.X2 = Px(BoardLeft + 16 * p * (tx - 1) + o.x);
    g.Y2 = Px(BoardTop + 16 * p * (ty - 1) + o.y);
    g.ArcLeft = Px(cx - r + BoardLeft + o.x);
    g.ArcTop = Px(cy - r + BoardTop + o.y);
    g.ArcRight = Px(cx + r + BoardLeft + o.x);
    g.ArcBottom = Px(cy + r + BoardTop + o.y);
}

void RecomputeAllWireGeometry(Tables& t) {
    for (int slot = 1; slot <= WireSlots; ++slot) {
        if (t.WireUsed[static_cast<std::size_t>(slot)] > 0) {
            t.CurrentWire = slot;
            ComputeWireGeometry(t);
        }
    }
}

void ClearAllWires(Board& t) {
    t.WireUsed = {};
}

}  // namespace kz
