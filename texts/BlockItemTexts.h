// The items of one block's explanation in words, as the explanation panel
// shows them when the user answers Yes to every question: what
// `kazumado-cli explain` reports and the walkthrough lists.
#pragma once

#include <functional>
#include <vector>

#include "analysis/BlockExplanation.h"
#include "model/Board.h"
#include "texts/ExplanationLines.h"

namespace kz {

struct WordedItem {
    int code = 0;
    ExplanationLines lines;

    friend bool operator==(const WordedItem&, const WordedItem&) = default;
};

// What a block's explanation hands out: a trial's replayed board (ranks 6
// and 7, before the items), then each item with its words and the board it
// was found on.
struct BlockItemEvents {
    std::function<void(const Board& replay)> replayed = [](const Board&) {};
    std::function<void(const ExplanationItem&, const WordedItem&, const Board& working)> found;
};

// The explanation of the block of digit d in the empty cell (x, y), whose
// value on `board` (after a driver run) is `rank`: the technique explanation
// for ranks 2..5, the trial explanation for 6 and 7, none for any other rank.
void ExplainBlockInWords(const Board& board, int x, int y, int d, int rank, bool highSensitivity,
                         const BlockItemEvents& events);

// The items of that explanation in words.
std::vector<WordedItem> BlockItemTexts(const Board& board, int x, int y, int d, int rank,
                                       bool highSensitivity);

}  // namespace kz
