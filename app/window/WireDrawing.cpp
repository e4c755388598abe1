/*
 * Paints the used links in slot order, so a later link covers an earlier one where they cross. The
 * record supplies colour, width, style and shape, WireGeometryOf supplies the pixels, and each
 * link is drawn as two end circles followed by its line or arc. DrawWires saves the canvas pen
 * before the first link and puts it back after the last, since each link sets its own.
 */
#include "app/window/WireDrawing.h"

#include "app/window/WireGeometry.h"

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

// Code 1 is the thickest and code 3 the thinnest; unknown codes get the middle width.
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

void DrawEndCircle(Canvas& canvas, int x, int y, int radius) {
    canvas.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void DrawWire(const Tables& t, Canvas& canvas, int slot) {
    const WireRecord& rec = t.WireRec[static_cast<std::size_t>(slot)];
    const WireGeometry g = WireGeometryOf(t, slot);
    const Rgb colour = WireColour(rec.Colour);
    const int width = WirePenWidth(rec.LineWidth);
    // The circles take a solid pen whatever the link's style; the dashes are set only afterwards,
    // for the line or arc.
    canvas.SetPen({colour, width, PenStyle::Solid, PenEnds::Round});
    // An unfilled circle leaves what it surrounds on the board visible.
    canvas.SetBrush({colour, BrushStyle::Clear});
    // The radius grows with the panel, from 5 at panel size 3 to 8 at size 6.
    DrawEndCircle(canvas, g.X1, g.Y1, t.PanelSize + 2);
    DrawEndCircle(canvas, g.X2, g.Y2, t.PanelSize + 2);
    canvas.SetPen({colour, width, WireStyle(rec.LineStyle), PenEnds::FlatMitred});
    // A record with another shape gets its end circles and nothing between them.
    if (rec.Shape == 1) {
        canvas.Line(g.X1, g.Y1, g.X2, g.Y2);
    } else if (rec.Shape == 2) {
        canvas.Arc(g.ArcLeft, g.ArcTop, g.ArcRight, g.ArcBottom, g.X1, g.Y1, g.X2, g.Y2);
    }
}

}  // namespace

// Code 6 has no case of its own and comes out black through the default.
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

void DrawWires(const Tables& t, Canvas& canvas) {
    const Pen saved = canvas.CurrentPen();
    for (int slot = 1; slot <= WireSlots; ++slot) {
        if (t.WireUsed[static_cast<std::size_t>(slot)] != 0) DrawWire(t, canvas, slot);
    }
    canvas.SetPen(saved);
}

}  // namespace kz
