// Keeping the main window on the screen when it takes the position a settings
// or continuation file stored.
#pragma once

#include "model/ContinuationFile.h"
#include "model/Geometry.h"

namespace kz {

// The main window's outer size for a panel size 3..6.
Size OuterWindowSize(int panelSize);

// The stored position with each coordinate read pulled back so that the main
// window at this panel size lies wholly on the screen; where the screen is too
// small for it, its top-left corner stays on the screen.
WindowPlacement KeptOnScreen(const WindowPlacement& stored, int panelSize, Size screen);

}  // namespace kz
