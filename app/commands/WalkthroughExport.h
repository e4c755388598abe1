// "解説の書き出し": the walkthrough of the question on the board saved as one
// HTML document, which the browser opens when the user asks.
#pragma once

#include "app/window/Workbench.h"

namespace kz {

// Writes the walkthrough of the givens (not the user's entries), with the
// trials' high sensitivity as the options have it, under a name chosen in the
// save dialog, then offers to open it. Cancelling the dialog writes nothing.
void ExportWalkthroughClick(Workbench& w);

}  // namespace kz
