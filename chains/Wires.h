// The link store: up to 150 links (wires), each joining the pencil-mark position
// of one digit in two cells (app/WireDrawing draws them).
#pragma once

#include "model/Board.h"

namespace kz {

// Frees all 150 slots.
void ClearAllWires(LinkStore& links);

}  // namespace kz
