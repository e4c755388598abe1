// The texts of the block explanations' items, as the explanation panel shows
// them and `kazumado-cli explain` reports them, in the current language.
#pragma once

#include <string>

#include "analysis/BlockExplanation.h"
#include "texts/ExplanationLines.h"

namespace kz {

// A cell as the panel names it: "列3, 行7".
std::string CellText(int x, int y);

// A unit as the texts name it: "列3", "行7", "ボックス 4".
std::string UnitText(UnitKind unit, int number);

// Texts of the technique explanation; subset and fish items are worded from
// their findings.
ExplanationLines TechniqueExplanationLines(const ExplanationItem& item);

// Texts of the trial explanation: a unit without a place lacks a digit.
ExplanationLines TrialExplanationLines(const ExplanationItem& item);

}  // namespace kz
