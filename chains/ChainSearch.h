// The chain-search driver behind "X-cycle検出" and "Nice Loop検出": runs the
// search on a copy of the board, its highest block ranks cleared when the
// options ask for it, and keeps the links of the last loop shown.
#pragma once

#include "chains/ChainTypes.h"
#include "model/Board.h"

namespace kz {

struct ChainSearchEnd {
    // Every start cell was run (no answer ended the search).
    bool ranToEnd = false;
    int loopsShown = 0;
    // The caller's stop request ended the search.
    bool stopped = false;
};

ChainSearchEnd ChainSearch(Board& board, ChainMode mode, const ChainOptions& options,
                           const LoopShown& shown, const ChainStop& stop = {});

}  // namespace kz
