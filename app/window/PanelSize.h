// The main window's size for a panel size: the client area, and the frame
// repainted at that size.
#pragma once

#include "app/window/Workbench.h"

namespace kz {

// Client-area size for a panel size 3..6.
Size ClientSizeFor(int panelSize);

// Fixes the window size from PanelSize and repaints the frame.
void ApplyPanelSize(Workbench& w);

}  // namespace kz
