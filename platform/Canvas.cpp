/*
 * Tracks the pen position and passes each segment to DrawLine, so successive LineTo calls join end
 * to end.
 */
#include "platform/Canvas.h"

namespace kz {

void Canvas::MoveTo(int x, int y) {
    penPosition_ = {x, y};
}

void Canvas::LineTo(int x, int y) {
    const Point to{x, y};
    DrawLine(penPosition_, to);
    penPosition_ = to;
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

}  // namespace kz
