// Where a walkthrough uses a technique: the steps with a move forced by a
// block whose explanation items name it, as the walkthrough words them.
#pragma once

#include <vector>

#include "analysis/PracticeTechnique.h"
#include "walkthrough/Walkthrough.h"

namespace kz {

// True when the items explaining the closed place name the technique: a
// subset or fish item of its kind; for pointing a box left without a place
// by a block of rank 2; for the trial a block of rank 3..5 explained by its
// contradictions alone; for the deep trials a block of rank 6 or 7.
bool NamesTechnique(const ClosedPlace& place, PracticeTechnique technique);

// The numbers (from 1) of the steps with a move that such a block forces.
std::vector<int> TechniqueSteps(const Walkthrough& walk, PracticeTechnique technique);

// A question for the technique: its walkthrough uses the technique and needs
// no rank above the technique's.
bool WalkthroughPractises(const Walkthrough& walk, PracticeTechnique technique);

}  // namespace kz
