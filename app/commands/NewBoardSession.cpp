/*
 * Clears what an earlier puzzle left in the tables after an engine has put a new board there.
 */
#include "app/commands/NewBoardSession.h"

namespace kz {

void StartPatternSession(Tables& t) {
    ResetWorkState(t);
    t.RedrawRequest = RedrawRequest::RedrawAll;
    t.EstimatedMinutes = NoEstimate;
}

void StartGeneratedSession(Tables& t, GenerationResult first) {
    t.EstimatedMinutes = NoEstimate;
    // Other results keep the trace and the work state; only the estimate is gone.
    if (first != GenerationResult::Question && first != GenerationResult::BudgetUsedUp) return;
    t.TraceX = {};
    t.TraceY = {};
    t.TraceValue = {};
    ResetWorkState(t);
}

}  // namespace kz
