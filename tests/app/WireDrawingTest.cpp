/*
 * Checks what DrawWires puts on a recording canvas: a circle at both ends of each used slot and
 * between them a line or an arc in the wire's colour, width and style.
 */
#include <gtest/gtest.h>

#include "app/window/WireDrawing.h"
#include "app/window/WireGeometry.h"
#include "platform/RecordingCanvas.h"
#include "support/WireSlots.h"

namespace kz {
namespace {

using testing::PutWire;

TEST(DrawWires, DrawsUsedSlotsWithSolidEndsAndStyledLine) {
    Tables t;
    t.PanelSize = 4;
    PutWire(t, 2, 5, {1, 1, 3, 1, 4, 2, 2, 1});  // blue dashed medium line
    PutWire(t, 5, 1, {2, 2, 2, 8, 3, 3, 3, 2});  // brown dash-dot thin arc
    PutWire(t, 9, 7, {1, 9, 9, 9, 1, 1, 1, 1});
    t.WireUsed[9] = 0;  // freed: kept record, not drawn
    RecordingCanvas canvas;
    DrawWires(t, canvas);
    const auto ellipses = canvas.OpsOfKind(DrawKind::Ellipse);
    // Two used slots with two ends each; slot 9 adds none.
    ASSERT_EQ(ellipses.size(), 4u);
    // At panel size 4 the radius is 6, so the box reaches 6 to each side of the end point (207,
    // 47).
    EXPECT_EQ(ellipses[0].box, (Rect{201, 41, 213, 53})) << "circle of radius P+2 at the From end";
    // The circle stays solid and unfilled even though this wire is dashed.
    EXPECT_EQ(ellipses[0].pen.style, PenStyle::Solid);
    EXPECT_EQ(ellipses[0].brush.style, BrushStyle::Clear);
    const auto lines = canvas.OpsOfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen, (Pen{clBlue, 2, PenStyle::Dash, PenEnds::FlatMitred}));
    const auto arcs = canvas.OpsOfKind(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].pen, (Pen{Rgb{0xB0, 0x70, 0x20}, 1, PenStyle::DashDot, PenEnds::FlatMitred}));
    const WireGeometry arc = WireGeometryOf(t, 5);
    EXPECT_EQ(arcs[0].from, (Point{arc.X1, arc.Y1}));
}

}  // namespace
}  // namespace kz
