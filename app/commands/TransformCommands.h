// The menu commands that transform the board: the shuffle and the exchange of
// two digits chosen by colour marks.
#pragma once

#include "app/window/Workbench.h"

namespace kz {

// "シャッフル": resets the display modes, shuffles and redraws.
void shaflleClick(Workbench& w);

// "数値交換": clears the trace and exchanges the marked digits; redraws only
// when the marks chose two digits.
void ChangeNumClick(Workbench& w);

}  // namespace kz
