/*
 * Copies the window's settings into the option structs the engines take, leaving the tables
 * unchanged. Integer flags become booleans: 1 means on and any other value counts as off.
 */
#include "app/window/EngineOptions.h"

namespace kz {

TechniqueOptions ViewTechniqueOptions(const Tables& t) {
    return {.blockMode = t.BlockMode,
            .answerMode = t.AnswerMode,
            .highSensitivity = t.HighSensitivity == 1};
}

GenerationOptions GenerationOptionsOf(const Tables& t) {
    return {.wazaLChoice = t.WazaLChoice,
            .hRank7 = t.WazaHRank7 == 1,
            .highSensitivity = t.HighSensitivity == 1};
}

PatternOptions PatternOptionsOf(const Tables& t) {
    return {.moreGivens = t.InitialCountRange == 1, .uniform = t.UniformInitial == 1};
}

}  // namespace kz
