// The explanation of a block on the information panel: one item at a time,
// with the question whether to see the next one.
#pragma once

#include <string>

#include "analysis/BlockExplanation.h"
#include "app/Workbench.h"

namespace kz {

// The title and the two lines the panel shows for an item.
struct ExplanationLines {
    std::string title;
    std::string line2;
    std::string line3;

    friend bool operator==(const ExplanationLines&, const ExplanationLines&) = default;
};

// Texts of the technique explanation; items of the technique queries keep
// their own texts.
ExplanationLines TechniqueExplanationLines(const ExplanationItem& item);

// Texts of the trial explanation: a unit without a place lacks a digit.
ExplanationLines TrialExplanationLines(const ExplanationItem& item);

// Draws the item under the analysed cell (x, y) and digit d, and asks
// whether to go on; true for Yes.
bool ShowTechniqueExplanation(Workbench& w, int x, int y, int d, const ExplanationItem& item);
bool ShowTrialExplanation(Workbench& w, int x, int y, int d, const ExplanationItem& item);

// Shift+digit d in the technique block mode: explains the block of d in the
// cursor cell when its value is 2..7, then clears the panel.
void ExplainBlockAtCursor(Workbench& w, int d);

}  // namespace kz
