// The chain-search driver behind "X-cycle検出" and "Nice Loop検出": in the
// technique and manual block modes it runs the search in manual mode on the
// block map without its highest ranks (RankCorrection), then puts the block
// map and the mode back.
#pragma once

#include "chains/ChainTypes.h"
#include "model/Tables.h"

namespace kz {

struct ChainSearchEnd {
    // Every start cell was run (no answer ended the search).
    bool ranToEnd = false;
    // The block map and mode were put back; the board needs a redraw.
    bool blocksRestored = false;
    int loopsShown = 0;
};

ChainSearchEnd ChainSearch(Tables& t, ChainMode mode, const ChainOptions& options,
                           const LoopShown& shown);

}  // namespace kz
