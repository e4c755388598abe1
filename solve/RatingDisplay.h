// What a rating shows: the result lines in the rating panel of the information
// panel and the closing message of an interactive rating.
#pragma once

#include <string>

#include "model/Geometry.h"
#include "platform/Canvas.h"

namespace kz {

// The area of the information panel that the rating fills.
inline constexpr Rect RatingPanel{4, 344, 139, 438};

// The lines of the rating panel; a line is drawn only when its `show` holds.
struct RatingPanelLines {
    int givens = 0;
    bool showLevel = false;
    int level = 0;
    bool showResult = false;
    int minutes = 0;
    int rank = 0;
    int techSweeps = 0;
    bool showAverage = false;
    std::string averageText;
};

// Paints the panel grey and writes its lines in white.
void DrawRatingPanel(Canvas& canvas, const RatingPanelLines& lines);

// Paints the panel white.
void EraseRatingPanel(Canvas& canvas);

// The closing message of an interactive rating for `level` 0..10.
std::string RatingMessage(int level);

}  // namespace kz
