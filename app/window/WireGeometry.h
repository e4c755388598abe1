// Where a link of the link store lies in the main window's client area: a line
// between the pencil marks of its digit in its two cells, or an arc through them.
#pragma once

#include "model/Geometry.h"
#include "model/Tables.h"

namespace kz {

struct WireGeometry {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    // The box of the circle the arc lies on.
    int ArcLeft = 0;
    int ArcTop = 0;
    int ArcRight = 0;
    int ArcBottom = 0;
};

// Offset of digit d's pencil mark inside a cell, for the current PanelSize and layout.
Point CandidateOffset(const Tables& t, int d);

// The pixels of the link in `slot` 1..WireSlots, from its record, the digit it
// is stored for, PanelSize and the layout.
WireGeometry WireGeometryOf(const Tables& t, int slot);

}  // namespace kz
