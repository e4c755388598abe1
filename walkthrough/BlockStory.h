// One block's explanation told for the walkthrough: the items as `explain`
// gives them, the distinct ones in sentences with the cells they speak of,
// and the replay of a deep trial as the board window shows it.
#pragma once

#include "walkthrough/Walkthrough.h"

namespace kz {

struct BlockStory {
    std::vector<WordedItem> items;
    std::vector<BlockReason> reasons;
    std::optional<TrialReplay> trial;
};

// The story of the block of `digit` in the empty cell (x, y), of value `rank`
// on `board` (after a driver run); ranks other than 2..7 have none.
BlockStory TellBlock(const Board& board, int x, int y, int digit, int rank, bool highSensitivity);

// The cells an item speaks of, on the board it was found on: the cell or the
// two cells it names, the empty cells of the unit without a place (all its
// cells when it is full), a subset's cells, the cells of a fish's lines where
// its digit `digit` is open.
std::vector<NamedCell> ItemCells(const ExplanationItem& item, const Board& working, int digit);

// The lines a picture of the item shades: a fish's base, fin and cover lines,
// a unit without a place.
std::vector<BoardUnit> ItemShading(const ExplanationItem& item);

}  // namespace kz
