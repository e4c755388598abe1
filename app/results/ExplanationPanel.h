// The explanation of a block on the information panel: one item at a time,
// in the texts of texts/ExplanationTexts.h, with the question whether to see
// the next one.
#pragma once

#include "analysis/BlockExplanation.h"
#include "app/window/Workbench.h"

namespace kz {

// Draws the item under the analysed cell (x, y) and digit d, and asks
// whether to go on; true for Yes.
bool ShowTechniqueExplanation(Workbench& w, int x, int y, int d, const ExplanationItem& item);
bool ShowTrialExplanation(Workbench& w, int x, int y, int d, const ExplanationItem& item);

// Shift+digit d in the technique block mode: explains the block of d in the
// cursor cell when its value is 2..7, then clears the panel.
void ExplainBlockAtCursor(Workbench& w, int d);

}  // namespace kz
