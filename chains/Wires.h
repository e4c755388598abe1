// The link store: up to 150 links (wires), each joining the pencil-mark position
// of one digit in two cells, and the pixel geometry of each link as a line or
// an arc on top of the board (app/WireDrawing draws them).
#pragma once

#include "model/Geometry.h"
#include "model/Tables.h"

namespace kz {

// Offset of digit d's pencil mark inside a cell, for the current PanelSize and layout.
Point CandidateOffset(const Tables& t, int d);

// Computes WireGeom[CurrentWire] from its record; nothing when CurrentWire is 0.
void ComputeWireGeometry(Tables& t);

// Recomputes the geometry of every used slot, leaving CurrentWire on the last one.
void RecomputeAllWireGeometry(Tables& t);

// Frees all 150 slots.
void ClearAllWires(Board& t);

}  // namespace kz
