// The Nice loop search: closed chains of alternating strong and weak links
// between candidates, in which the digit may switch inside a cell (strongly in
// a cell with two candidates, weakly otherwise), enumerated depth first from
// every start cell.
#pragma once

#include "chains/ChainSearch.h"

namespace kz {

// Shows each loop it accepts by writing it into the link store (one colour per
// digit), putting the cursor on its start cell and calling `shown`. Grouping is
// not used.
ChainSearchEnd NiceLoopSearch(Board& t, const ChainOptions& options, const LoopShown& shown);

}  // namespace kz
