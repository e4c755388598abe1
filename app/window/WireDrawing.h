// Drawing the links of the link store on top of the board.
#pragma once

#include "model/Tables.h"
#include "platform/Canvas.h"

namespace kz {

// Draws every used link, slot 1 to 150.
void DrawWires(const Tables& t, Canvas& canvas);

// Colour of a link colour code 1..9; black for any other.
Rgb WireColour(int code);

}  // namespace kz
