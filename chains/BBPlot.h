// The B/B plot: for all nine digits, every bi-location (a unit with exactly two
// places of a digit) as a solid link and the weak links that join them to each
// other and to bi-value cells as dashed links, each digit in its own colour.
#pragma once

#include "model/Board.h"

namespace kz {

// Replaces `links` with the plot of the candidates of `board`. Strong links
// come first; beyond 150 slots further links are left out.
void BBPlot(const Board& board, LinkStore& links);

// The highest slot with label digit d joining (x1, y1) and (x2, y2) in either
// direction; 0 when there is none.
int FindWire(const LinkStore& links, int x1, int y1, int x2, int y2, int d);

}  // namespace kz
