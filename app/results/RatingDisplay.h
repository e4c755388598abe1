// What a rating shows: the result lines in the rating panel of the information
// panel and the closing message of an interactive rating.
#pragma once

#include <string>

#include "model/Geometry.h"
#include "platform/Canvas.h"
#include "solve/Rating.h"

namespace kz {

// The area of the information panel that the rating fills.
inline constexpr Rect RatingPanel{4, 344, 139, 438};

// The left edge of the panel's text lines, and the width of a half-width cell of
// the fixed-pitch face they are laid out for: the longest line, 20 cells from
// the edge, ends inside the panel.
inline constexpr int PanelLineLeft = 16;
inline constexpr int PanelLineCellWidth = 6;

// Paints the panel grey and writes its lines in white.
void DrawRatingPanel(Canvas& canvas, const RatingPanelLines& lines);

// Paints the panel white.
void EraseRatingPanel(Canvas& canvas);

// Fills the panel, which the explanations share, with one colour.
void FillRatingPanel(Canvas& canvas, Rgb colour);

// The closing message of an interactive rating for `level` 0..10.
std::string RatingMessage(int level);

}  // namespace kz
