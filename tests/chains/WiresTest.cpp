/*
 * Checks chain wire geometry and candidate offsets on Tables filled by hand. A wire is put into a
 * slot at a chosen panel size, then its WireGeom entry is compared with worked numbers or expected
 * to stay untouched.
 */
#include <gtest/gtest.h>

#include "chains/Wires.h"
#include "support/WireSlots.h"

namespace kz {
namespace {

using testing::PutWire;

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
    // Slot 3 is filled but not current, so its geometry must stay zero.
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
        // Both directions are checked: 1, 5 and 9 must agree, and the other six digits must
        // differ.
        EXPECT_EQ(down == across, d == 1 || d == 5 || d == 9) << "digit " << d;
    }
}

}  // namespace
}  // namespace kz
