/*
 * Applies a shuffle or a digit exchange to the board in the tables, then redraws it; a refused
 * exchange shows a message instead.
 */
#include "app/commands/TransformCommands.h"

#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "solve/Shuffle.h"

namespace kz {

void shaflleClick(Workbench& w) {
    // Comes before the shuffle, so the modes and trace of the old arrangement do not carry over.
    ResetWorkState(w.t);
    ShuffleBoard(w.t, w.random);
    ApplyPanelSize(w);
    RedrawBoard(w);
}

void ChangeNumClick(Workbench& w) {
    w.t.TraceLen = 0;
    if (ExchangeDigits(w.t)) {
        RedrawBoard(w);
    } else {
        w.host.ShowPlainMessage(Tr(ExchangeNeedsMarksMessage));
    }
}

}  // namespace kz
