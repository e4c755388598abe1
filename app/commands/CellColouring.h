// Colouring empty cells by condition: where a chosen digit can still go, and
// which cells are down to two candidates.
#pragma once

#include "app/window/DialogChoices.h"
#include "model/Tables.h"

namespace kz {

// Digit of the digit group's item 0..8 (the items run down three columns).
int ColourDigitOfItem(int item);

// Mark of the two colour groups' items 0..4 ("[非選択]", item 2, is 0).
int ColourOfItem(int item);

// Mark of the "both" group's items 0..3.
int BothColourOfItem(int item);

// Applies the choices to CheckMark, reading candidates from BaseBlockMap as it
// stands. A colour without what it depends on is cleared first: the open-cell
// colour without a digit, the "both" colour without both other colours.
void Hyouji(Tables& t, ColouringChoices& choices);

}  // namespace kz
