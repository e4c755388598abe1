// The link store: up to 150 links (wires), each joining the pencil-mark position
// of one digit in two cells, drawn as a line or an arc on top of the board.
#pragma once

#include "model/Geometry.h"
#include "model/Tables.h"
#include "platform/Canvas.h"

namespace kz {

// Offset of digit d's pencil mark inside a cell, for the current PanelSize and layout.
Point CandidateOffset(const Tables& t, int d);

// Computes WireGeom[CurrentWire] from its record; nothing when CurrentWire is 0.
void ComputeWireGeometry(Tables& t);

// Recomputes the geometry of every used slot, leaving CurrentWire on the last one.
void RecomputeAllWireGeometry(Tables& t);

// Draws every used link, slot 1 to 150.
void DrawWires(const Tables& t, Canvas& canvas);

// Frees all 150 slots.
void ClearAllWires(Tables& t);

// Colour of a link colour code 1..9; black for any other.
Rgb WireColour(int code);

}  // namespace kz
