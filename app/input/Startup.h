// The main window's start-up and paint requests: the first activation and the
// frame.
#pragma once

#include "app/window/Workbench.h"

namespace kz {

// First activation of the main window: start-up values, empty board, settings
// file, window size, first paint.
void FormActivate(Workbench& w);

// A paint request: frame and full redraw.
void FormPaint(Workbench& w);

}  // namespace kz
