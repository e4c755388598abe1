// The options the engines are given, read from the window's modes and the
// options dialog's choices.
#pragma once

#include "analysis/TechniqueOptions.h"
#include "model/Tables.h"
#include "solve/Patterns.h"
#include "solve/QuestionGenerator.h"

namespace kz {

// The technique driver as the View menu and the options have it.
TechniqueOptions ViewTechniqueOptions(const Tables& t);

GenerationOptions GenerationOptionsOf(const Tables& t);

PatternOptions PatternOptionsOf(const Tables& t);

}  // namespace kz
