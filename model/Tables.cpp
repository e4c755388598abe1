/*
 * Sets groups of fields in a Tables record to fixed values, in place. ResetAll clears the board
 * arrays and trace slots and then runs ResetWorkState, which sets both modes to None before it
 * calls MarkModes, because the marks are derived from the modes.
 */
#include "model/Tables.h"

namespace kz {

void SetStartupOptions(Tables& t) {
    t.PanelSize = 4;
    t.HighSensitivity = 0;
    t.WazaHRank7 = 0;
    t.InitialCountRange = 0;
    t.HorizontalLayout = 0;
    t.WazaLChoice = 0;
    t.XcycleGrouping = 1;
    t.XcycleHideRedundant = 1;
    t.XcycleMaxLinks = 8;
    t.NiceLoopHideRedundant = 1;
    t.NiceLoopMaxLinks = 8;
    t.ShowCandidates = 0;
    t.ShowBlockInfo = 1;
}

void MarkModes(Tables& t) {
    // The range test relies on the order of the enumerators; a mode outside None..Manual leaves
    // its menu group without a mark.
    const bool blockChoice = t.BlockMode >= BlockMode::None && t.BlockMode <= BlockMode::Manual;
    const bool answerChoice =
        t.AnswerMode >= AnswerMode::None && t.AnswerMode <= AnswerMode::AllMoves;
    t.BlockModeMark = blockChoice ? std::optional(t.BlockMode) : std::nullopt;
    t.AnswerModeMark = answerChoice ? std::optional(t.AnswerMode) : std::nullopt;
}

void ResetWorkState(Tables& t) {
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
}

void ResetAll(Tables& t) {
    t.CellValue = {};
    t.InitialSet = {};
    t.CheckMark = {};
    t.BaseBlockMap = {};
    // Covers slots 1..299; slots 0 and 300 keep what they hold.
    for (int i = 1; i <= TraceCapacity; ++i) {
        t.TraceX[i] = 0;
        t.TraceY[i] = 0;
        t.TraceValue[i] = 0;
    }
    t.WireUsed = {};
    ResetWorkState(t);
}

}  // namespace kz
