// A step's board as an inline SVG picture in the board window's look.
#pragma once

#include <string>

#include "walkthrough/Walkthrough.h"

namespace kz {

// The board before the step: the givens on grey, the digits, the candidates
// the driver left, the blocks that force the step's moves as bars in their
// rank's colour and a red dot on each move. `puzzle` (81 characters) tells
// the givens.
std::string StepBoardSvg(const std::string& puzzle, const WalkStep& step);

}  // namespace kz
