// The estimated-time line of the information panel.
#pragma once

#include "model/Tables.h"
#include "platform/Canvas.h"

namespace kz {

// Blanks the line at (16, 112) and, unless there is no estimate, writes it there.
void ShowEstimatedTime(const Tables& t, Canvas& canvas);

}  // namespace kz
