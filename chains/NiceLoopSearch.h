// The Nice loop search: closed chains of alternating strong and weak links
// between candidates, in which the digit may switch inside a cell (strongly in
// a cell with two candidates, weakly otherwise), enumerated depth first from
// every start cell.
#pragma once

#include "chains/ChainSearch.h"

namespace kz {

// Scans the start cells from the options' start cell on. Shows each loop it
// accepts by writing it into the board's link store (one colour per digit) and
// calling `shown` with the board. Grouping is not used.
ChainSearchEnd NiceLoopSearch(Board& t, const ChainOptions& options, const LoopShown& shown,
                              const ChainStop& stop = {});

}  // namespace kz
