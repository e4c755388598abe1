// The texts of the subset and fish findings: the title, the unit or the base
// lines, then the digits or the cover positions.
#pragma once

#include "analysis/TechniqueExplanation.h"
#include "texts/ExplanationLines.h"

namespace kz {

// e.g. "◆裏３国同盟：列", "列 4", "同盟数： 1, 5, 8".
ExplanationLines SubsetLines(const SubsetFinding& subset);

// e.g. "◆SwordFish", "連携列： 1, 5, 9", "数字位置： 2, 6, 8"; a finned fish
// names its fin line last in brackets: "連携行： 2, 4, <7>".
ExplanationLines FishLines(const FishFinding& fish);

// The lines of whichever finding the query returned; empty without one.
ExplanationLines TechniqueFindingLines(const TechniqueExplanation& found);

}  // namespace kz
