// The X-cycle search: closed chains of one digit in which strong links (the
// only two places of the digit in a unit) and weak links (two places that see
// each other) alternate, enumerated depth first from every start cell. With
// grouping, a node may also be the two or three candidates of a row or column
// segment inside a box.
#pragma once

#include "chains/ChainSearch.h"

namespace kz {

// Shows each loop it accepts by writing it into the link store (red links,
// blue dash-dot lines across groups), putting the cursor on its start cell and
// calling `shown`.
ChainSearchEnd XcycleSearch(Board& t, const ChainOptions& options, const LoopShown& shown);

}  // namespace kz
