// What the technique driver and the trials are told to do: the block mode
// decides how far the driver goes (nothing in the manual mode, the basic
// blocks alone in the none and basic modes, every rank in the technique mode),
// the answer mode how it tidies the determined moves, and the high sensitivity
// whether the trials also apply pointing and claiming.
#pragma once

#include "model/Modes.h"

namespace kz {

struct TechniqueOptions {
    BlockMode blockMode = BlockMode::Technique;
    AnswerMode answerMode = AnswerMode::None;
    bool highSensitivity = false;
};

}  // namespace kz
