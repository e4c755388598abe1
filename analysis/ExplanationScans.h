// Scans of the board that both explanations list items from.
#pragma once

#include "analysis/ExplanationFeed.h"

namespace kz {

// Empty cells without candidates, columns outer (code 11).
void OfferCellsWithoutCandidate(const Board& t, ItemFeed& feed);

// Every pair of entries i < j of the determined-move list that cannot both
// hold, in list order: one cell with two digits (21), a digit twice in a
// column (22), a row (23) or a box (24). One pair may give several items, and
// a repeated entry repeats its items.
void OfferClashingMoves(const Board& t, ItemFeed& feed);

// Digits standing twice on the board: for i = 1..9, the j-th cell of column
// i, row i and box i (boxes column fastest), in that order, against the
// first place of the digit in that unit (codes 22, 23, 24).
void OfferRepeatedDigits(const Board& t, ItemFeed& feed);

}  // namespace kz
