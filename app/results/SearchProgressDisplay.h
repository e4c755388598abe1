// The progress text of a long exhaustive search, drawn in the information panel.
#pragma once

#include "platform/Canvas.h"
#include "solve/SearchProgress.h"

namespace kz {

inline constexpr int ProgressDraw = 1;
inline constexpr int ProgressErase = 0;

// Mode 1 writes the caption and `percent`; mode 0 paints the progress area
// white; any other mode does nothing.
void ShowSearchProgress(Canvas& canvas, int percent, int mode);

// A search's progress shown on `canvas`: the percentages drawn, the area
// erased at the end.
SearchProgress ProgressOnCanvas(Canvas& canvas);

}  // namespace kz
