// The answer check: whether every unit of the board holds every digit, shown as
// a banner over the middle of the board until the next key, click or redraw.
#pragma once

#include "app/window/Workbench.h"

namespace kz {

// ReasonCode 0 when every column, row and box holds 1..9, else 1; shows the banner.
void CheckAnswer(Workbench& w);

// Draws the banner: blue "Congratulations!!" for code 0, red "Error Detected !!" otherwise.
void ShowAnswerBanner(Workbench& w, int code);

}  // namespace kz
