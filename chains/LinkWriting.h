// Writing one link into the link store, as the searches and the B/B plot do.
#pragma once

#include "chains/ChainBoard.h"
#include "model/Board.h"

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
void PutLink(LinkStore& links, int slot, int digit, Cell from, Cell to, const LinkLook& look);

// Puts CurrentWire on the last used slot among 1..last.
void SettleCurrentWire(LinkStore& links, int last);

}  // namespace kz
