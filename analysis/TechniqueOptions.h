// What the technique driver and the trials are told to do: the block mode
// decides how far the driver goes (nothing in the manual mode, the basic
// blocks alone in the none and basic modes, every rank in the technique mode),
// the answer mode how it tidies the determined moves, and the high sensitivity
// whether the trials also apply pointing and claiming; a highest rank below 7
// spares the work of the ranks a caller has no use for.
#pragma once

#include "model/Modes.h"

namespace kz {

struct TechniqueOptions {
    BlockMode blockMode = BlockMode::Technique;
    AnswerMode answerMode = AnswerMode::None;
    bool highSensitivity = false;
    // The driver runs no rank above this one (2..7): a board that needs more
    // ends at RankNoProgress, as one that no rank helps.
    int highestRank = 7;
};

}  // namespace kz
