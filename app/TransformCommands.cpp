/*
 * Shuffles the board or exchanges its digits, then repaints; an exchange that returns false
 * repaints nothing.
 */
#include "app/TransformCommands.h"

#include "app/BoardWindow.h"
#include "solve/Shuffle.h"

namespace kz {

void shaflleClick(Workbench& w) {
    ResetWorkState(w.t);
    ShuffleBoard(w.t);
    ApplyPanelSize(w);
    RedrawBoard(w);
}

void ChangeNumClick(Workbench& w) {
    w.t.TraceLen = 0;
    if (ExchangeDigits(w.t)) RedrawBoard(w);
}

}  // namespace kz
