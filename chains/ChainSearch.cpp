#include "chains/ChainSearch.h"

#include <algorithm>

#include "analysis/TechniqueDriver.h"
#include "chains/NiceLoopSearch.h"
#include "chains/XcycleSearch.h"

namespace kz {
namespace {

// Clears the blocks above the highest value minus RankCorrection (at least 1).
void DropHighestRanks(Tables& t) {
    if (t.RankCorrection < 1) return;
    int highest = 0;
    for (const auto& map : t.BaseBlockMap) {
        for (const auto& column : map)
            highest = std::max(highest, *std::ranges::max_element(column));
    }
    const int threshold = std::max(highest - t.RankCorrection, 1);
    for (auto& map : t.BaseBlockMap) {
        for (auto& column : map) {
            for (auto& block : column) {
                if (block > threshold) block = 0;
            }
        }
    }
}

ChainSearchEnd RunSearch(Tables& t, ChainMode mode, const ChainOptions& options,
                         const LoopShown& shown) {
    if (mode == ChainMode::Xcycle) return XcycleSearch(t, options, shown);
    return NiceLoopSearch(t, {options.maxLinks, options.hide, false}, shown);
}

}  // namespace

ChainSearchEnd ChainSearch(Tables& t, ChainMode mode, const ChainOptions& options,
                           const LoopShown& shown) {
    if (t.BlockMode == BlockMode::None || t.BlockMode == BlockMode::Basic) {
        return RunSearch(t, mode, options, shown);
    }
    const BlockMode savedMode = t.BlockMode;
    const DigitMap<std::int32_t> savedBlocks = t.BaseBlockMap;
    t.BlockMode = BlockMode::Manual;
    DropHighestRanks(t);
    ChainSearchEnd end = RunSearch(t, mode, options, shown);
    t.BaseBlockMap = savedBlocks;
    t.BlockMode = savedMode;
    end.blocksRestored = true;
    return end;
}

}  // namespace kz
