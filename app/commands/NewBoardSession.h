// What a board the engines made anew does to the session around it, once the
// engine has handed the board back.
#pragma once

#include "model/Tables.h"
#include "solve/QuestionGenerator.h"

namespace kz {

// A new pattern: no trace, no blocks or moves shown (with their menu marks),
// no file name, the cursor on (5, 5), no estimate, and the whole window to be
// redrawn.
void StartPatternSession(Tables& t);

// The generator's first report: the estimate goes; once past the pattern
// checks (a question or a used-up budget), the trace is cleared and the
// window starts over as for a new board.
void StartGeneratedSession(Tables& t, GenerationResult first);

}  // namespace kz
