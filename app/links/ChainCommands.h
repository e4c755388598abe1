// The View menu's chain commands and Ctrl+X / Ctrl+N: the searches run in the
// core; here each loop is shown on the board and the user is asked whether to
// go on, and the B/B plot is shown.
#pragma once

#include <string>

#include "app/window/Workbench.h"
#include "chains/ChainTypes.h"

namespace kz {

// "X-cycle検出" and Ctrl+X, with the X-cycle options.
void Xcycle0Click(Workbench& w);
// "Nice Loop検出" and Ctrl+N, with the Nice loop options and no grouping.
void NiceLoopMClick(Workbench& w);
// "B/B Plot".
void BBplotClick(Workbench& w);

// The Yes/No question after a loop is shown.
std::string LoopFoundText(ChainMode mode, LoopKind kind, int links);
// The message at the end of a search that ran through every start cell.
std::string SearchEndText(ChainMode mode);

}  // namespace kz
