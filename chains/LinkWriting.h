// Writing one link into the link store, as the searches and the B/B plot do.
#pragma once

#include "chains/ChainBoard.h"
#include "model/Tables.h"

namespace kz {

// Link codes of the store's records.
inline constexpr int LineSolid = 1;
inline constexpr int LineDashed = 2;
inline constexpr int LineDashDot = 3;
inline constexpr int WidthMedium = 2;
inline constexpr int ShapeStraight = 1;
inline constexpr int ShapeArc = 2;
inline constexpr int ColourRed = 1;
inline constexpr int ColourBlue = 4;

struct LinkLook {
    int colour = ColourRed;
    int style = LineSolid;
    int width = WidthMedium;
    int shape = ShapeStraight;
};

// Fills slot 1..WireSlots with a link of `digit`.
void PutLink(Board& t, int slot, int digit, CellRef from, CellRef to, const LinkLook& look);

// Puts CurrentWire on the last used slot among 1..last.
void SettleCurrentWire(Board& t, int last);

}  // namespace kz
