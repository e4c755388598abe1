/*
 * Checks where a wire's ends and arc box lie, and how panel size and candidate layout move them.
 */
#include <gtest/gtest.h>

#include "app/window/WireGeometry.h"
#include "support/WireSlots.h"

namespace kz {
namespace {

using testing::PutWire;

TEST(WireGeometryOf, WorkedExample) {
    Tables t;
    t.PanelSize = 4;
    PutWire(t, 1, 5, {1, 1, 3, 1, 1, 1, 1, 2});
    const WireGeometry g = WireGeometryOf(t, 1);
    // The ends are two cells of 64 pixels apart. The arc's circle is centred at (271, -113),
    // midway between them and 160 above, with radius 172, so the arc dips 12 pixels below the
    // ends.
    EXPECT_EQ((std::array{g.X1, g.Y1, g.X2, g.Y2}), (std::array{207, 47, 335, 47}));
    EXPECT_EQ((std::array{g.ArcLeft, g.ArcTop, g.ArcRight, g.ArcBottom}),
              (std::array{99, -285, 443, 59}));
}

TEST(WireGeometryOf, EndsFollowThePanelSizeAndTheLayoutAsTheyStand) {
    const struct {
        int panelSize, layout;
        Point from;
    } cases[] = {
        {4, 0, {255, 175}},
        {4, 1, {271, 155}},
        {6, 1, {319, 225}},
        {3, 0, {235, 135}},
    };
    Tables t;
    PutWire(t, 7, 2, {2, 3, 9, 9, 1, 1, 1, 1});
    for (const auto& c : cases) {
        t.PanelSize = c.panelSize;
        t.HorizontalLayout = c.layout;
        const WireGeometry g = WireGeometryOf(t, 7);
        EXPECT_EQ((Point{g.X1, g.Y1}), c.from) << "P" << c.panelSize << " layout " << c.layout;
    }
}

TEST(CandidateOffset, LayoutMovesAllButTheDiagonal) {
    Tables t;
    t.PanelSize = 5;
    for (int d = 1; d <= 9; ++d) {
        t.HorizontalLayout = 0;
        const Point down = CandidateOffset(t, d);
        t.HorizontalLayout = 1;
        const Point across = CandidateOffset(t, d);
        // The layouts swap rows and columns of the candidates, which leaves 1, 5 and 9 in place.
        EXPECT_EQ(down == across, d == 1 || d == 5 || d == 9) << "digit " << d;
    }
}

}  // namespace
}  // namespace kz
