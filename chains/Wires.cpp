#include "chains/Wires.h"

#include "model/MarkLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kz {
namespace {

PenStyle WireStyle(int code) {
    switch (code) {
        case 2:
            return PenStyle::Dash;
        case 3:
            return PenStyle::DashDot;
        default:
            return PenStyle::Solid;
    }
}

int WirePenWidth(int code) {
    switch (code) {
        case 1:
            return 3;
        case 3:
            return 1;
        default:
            return 2;
    }
}

std::int16_t Px(int v) {
    return static_cast<std::int16_t>(v);
}

void DrawEndCircle(Canvas& canvas, int x, int y, int radius) {
    canvas.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void DrawWire(const Tables& t, Canvas& canvas, int slot) {
    const WireRecord& rec = t.WireRec[static_cast<std::size_t>(slot)];
    const WireGeometry& g = t.WireGeom[static_cast<std::size_t>(slot)];
    const Rgb colour = WireColour(rec.Colour);
    const int width = WirePenWidth(rec.LineWidth);
    canvas.SetPen({colour, width, PenStyle::Solid, PenEnds::Round});
    canvas.SetBrush({colour, BrushStyle::Clear});
    DrawEndCircle(canvas, g.X1, g.Y1, t.PanelSize + 2);
    DrawEndCircle(canvas, g.X2, g.Y2, t.PanelSize + 2);
    canvas.SetPen({colour, width, WireStyle(rec.LineStyle), PenEnds::FlatMitred});
    if (rec.Shape == 1) {
        canvas.Line(g.X1, g.Y1, g.X2, g.Y2);
    } else if (rec.Shape == 2) {
        canvas.Arc(g.ArcLeft, g.ArcTop, g.ArcRight, g.ArcBottom, g.X1, g.Y1, g.X2, g.Y2);
    }
}

}  // namespace

Rgb WireColour(int code) {
    switch (code) {
        case 1:
            return clRed;
        case 2:
            return clFuchsia;
        case 3:
            return {0xB0, 0x70, 0x20};
        case 4:
            return clBlue;
        case 5:
            return {0x00, 0xA0, 0x00};
        case 7:
            return {0xC0, 0x00, 0xD0};
        case 8:
            return {0xFF, 0xA0, 0x00};
        case 9:
            return {0x00, 0xB0, 0xE0};
        default:
            return clBlack;
    }
}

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

void DrawWires(const Tables& t, Canvas& canvas) {
    const Pen saved = canvas.CurrentPen();
    for (int slot = 1; slot <= WireSlots; ++slot) {
        if (t.WireUsed[static_cast<std::size_t>(slot)] != 0) DrawWire(t, canvas, slot);
    }
    canvas.SetPen(saved);
}

void ClearAllWires(Tables& t) {
    t.WireUsed = {};
}

}  // namespace kz
