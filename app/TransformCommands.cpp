#include "app/TransformCommands.h"

#include "app/BoardWindow.h"
#include "solve/Shuffle.h"

namespace kz {

void shaflleClick(Workbench& w) {
    Tables& t = w.t;
    t.TraceLen = 0;
    t.BlockMode = BlockMode::None;
    t.AnswerMode = AnswerMode::None;
    MarkModes(t);
    t.CurrentFileName.clear();
    t.RedrawRequest = RedrawRequest::None;
    t.MaxWazaRank = 0;
    t.WazaRank = 0;
    t.CursorX = 5;
    t.CursorY = 5;
    ShuffleBoard(t);
    ApplyPanelSize(w);
    RedrawBoard(w);
}

void ChangeNumClick(Workbench& w) {
    w.t.TraceLen = 0;
    if (ExchangeDigits(w.t)) RedrawBoard(w);
}

}  // namespace kz
