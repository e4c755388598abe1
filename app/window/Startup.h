// The main window's start-up and paint requests: the first activation, the
// frame, and the window's size for a panel size.
#pragma once

#include "app/window/Workbench.h"

namespace kz {

// Client-area size for a panel size 3..6.
Size ClientSizeFor(int panelSize);

// First activation of the main window: start-up values, empty board, settings
// file, window size, first paint.
void FormActivate(Workbench& w);

// A paint request: frame and full redraw.
void FormPaint(Workbench& w);

// Fixes the window size from PanelSize and repaints the frame.
void ApplyPanelSize(Workbench& w);

}  // namespace kz
