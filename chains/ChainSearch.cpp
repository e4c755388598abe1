/*
 * Runs a chain search on a private copy of the board, so that clearing high block ranks does not
 * touch the caller's blocks. Afterwards just the three link fields are copied back, whether the
 * search ran to its end or was ended early.
 */
#include "chains/ChainSearch.h"

#include <algorithm>

#include "chains/NiceLoopSearch.h"
#include "chains/XcycleSearch.h"

namespace kz {
namespace {

// Clears the blocks above the highest value minus `rankCorrection` (at least 1).
void DropHighestRanks(Board& t, int rankCorrection) {
    if (rankCorrection < 1) return;
    int highest = 0;
    for (const auto& map : t.BaseBlockMap) {
        for (const auto& column : map)
            highest = std::max(highest, *std::ranges::max_element(column));
    }
    // With a highest rank of 6 and a correction of 2, blocks 5 and 6 are cleared. The floor of 1
    // keeps rank 1 blocks however large the correction is.
    const int threshold = std::max(highest - rankCorrection, 1);
    for (auto& map : t.BaseBlockMap) {
        for (auto& column : map) {
            for (auto& block : column) {
                // A cleared block makes the digit a candidate again for IsChainCandidate.
                if (block > threshold) block = 0;
            }
        }
    }
}

ChainSearchEnd RunSearch(Board& t, ChainMode mode, const ChainOptions& options,
                         const LoopShown& shown, const ChainStop& stop) {
    if (mode == ChainMode::Xcycle) return XcycleSearch(t, options, shown, stop);
    ChainOptions niceLoop = options;
    niceLoop.grouping = false;
    return NiceLoopSearch(t, niceLoop, shown, stop);
}

}  // namespace

ChainSearchEnd ChainSearch(Board& board, ChainMode mode, const ChainOptions& options,
                           const LoopShown& shown, const ChainStop& stop) {
    Board searched = board;
    DropHighestRanks(searched, options.rankCorrection);
    const ChainSearchEnd end = RunSearch(searched, mode, options, shown, stop);
    board.WireUsed = searched.WireUsed;
    board.WireRec = searched.WireRec;
    board.CurrentWire = searched.CurrentWire;
    return end;
}

}  // namespace kz
