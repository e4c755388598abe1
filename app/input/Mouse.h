// The mouse over the board: a click moves the cursor or changes a cell, a
// double click opens the link dialog.
#pragma once

#include <functional>

#include "app/input/KeyCodes.h"
#include "app/window/Workbench.h"

namespace kz {

// A mouse button pressed over the client area (the pointer position comes from the host).
void FormMouseDown(Workbench& w, MouseButton button);

// A double click on the board while blocks are shown: the link wiring dialog,
// shown by `showWireDialog`, then the link it wrote and the board are redrawn.
void FormDblClick(Workbench& w, const std::function<void()>& showWireDialog);

}  // namespace kz
