// The X-cycle search: closed chains of one digit in which strong links (the
// only two places of the digit in a unit) and weak links (two places that see
// each other) alternate, enumerated depth first from every start cell. With
// grouping, a node may also be the two or three candidates of a row or column
// segment inside a box.
#pragma once

#include "chains/ChainSearch.h"

namespace kz {

// Scans the start cells from the options' start cell on. Shows each loop it
// accepts by writing it into the board's link store (red links, blue dash-dot
// lines across groups) and calling `shown` with the board.
ChainSearchEnd XcycleSearch(Board& t, const ChainOptions& options, const LoopShown& shown,
                            const ChainStop& stop = {});

}  // namespace kz
