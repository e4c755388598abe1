#include <gtest/gtest.h>

#include "chains/Wires.h"
#include "platform/RecordingCanvas.h"

namespace kz {
namespace {

void PutWire(Tables& t, int slot, int digit, WireRecord rec) {
    t.WireUsed[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(digit);
    t.WireRec[static_cast<std::size_t>(slot)] = rec;
    t.CurrentWire = slot;
    ComputeWireGeometry(t);
}

TEST(ComputeWireGeometry, WorkedExample) {
    Tables t;
    t.PanelSize = 4;
    PutWire(t, 1, 5, {1, 1, 3, 1, 1, 1, 1, 2});
    const WireGeometry& g = t.WireGeom[1];
    EXPECT_EQ((std::array{g.X1, g.Y1, g.X2, g.Y2}),
              (std::array<std::int16_t, 4>{207, 47, 335, 47}));
    EXPECT_EQ((std::array{g.ArcLeft, g.ArcTop, g.ArcRight, g.ArcBottom}),
              (std::array<std::int16_t, 4>{99, -285, 443, 59}));
}

TEST(ComputeWireGeometry, NoSlotChangesNothing) {
    Tables t;
    t.PanelSize = 4;
    t.WireUsed[3] = 2;
    t.WireRec[3] = {1, 1, 9, 9, 1, 1, 1, 1};
    t.CurrentWire = 0;
    ComputeWireGeometry(t);
    EXPECT_EQ(t.WireGeom[3].X2, 0);
    t.WireUsed[3] = 0;
    t.CurrentWire = 7;
    RecomputeAllWireGeometry(t);
    EXPECT_EQ(t.CurrentWire, 7) << "an empty store leaves CurrentWire alone";
}

TEST(CandidateOffset, LayoutMovesAllButTheDiagonal) {
    Tables t;
    t.PanelSize = 5;
    for (int d = 1; d <= 9; ++d) {
        t.HorizontalLayout = 0;
        const Point down = CandidateOffset(t, d);
        t.HorizontalLayout = 1;
        const Point across = CandidateOffset(t, d);
        EXPECT_EQ(down == across, d == 1 || d == 5 || d == 9) << "digit " << d;
    }
}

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
    ASSERT_EQ(ellipses.size(), 4u);
    EXPECT_EQ(ellipses[0].box, (Rect{201, 41, 213, 53})) << "circle of radius P+2 at the From end";
    EXPECT_EQ(ellipses[0].pen.style, PenStyle::Solid);
    EXPECT_EQ(ellipses[0].brush.style, BrushStyle::Clear);
    const auto lines = canvas.OpsOfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen, (Pen{clBlue, 2, PenStyle::Dash, PenEnds::FlatMitred}));
    const auto arcs = canvas.OpsOfKind(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].pen, (Pen{Rgb{0xB0, 0x70, 0x20}, 1, PenStyle::DashDot, PenEnds::FlatMitred}));
    EXPECT_EQ(arcs[0].from, (Point{t.WireGeom[5].X1, t.WireGeom[5].Y1}));
}

}  // namespace
}  // namespace kz
