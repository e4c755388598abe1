// Keyboard commands of the main window.
#include <string>

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/TechniqueDriver.h"
#include "app/commands/PuzzleCommands.h"
#include "app/files/ContinuationCommands.h"
#include "app/input/Keyboard.h"
#include "app/links/ChainCommands.h"
#include "app/results/ExplanationPanel.h"
#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "app/window/WindowMessages.h"
#include "chains/Wires.h"
#include "model/DigitBits.h"
#include "model/Trace.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

bool IsDigitKey(int key) {
    return key >= key::Digit0 && key <= key::Digit0 + 9;
}
bool IsLetter(int key, char letter) {
    return key == letter;
}

bool Editable(const Tables& t) {
    return t.InitialSet[t.CursorX][t.CursorY] == 0;
}

void MoveCursor(Workbench& w, int key) {
    Tables& t = w.t;
    int dx = 0, dy = 0;
    if (key == key::Right && t.CursorX < 9) dx = 1;
    if (key == key::Left && t.CursorX > 1) dx = -1;
    if (key == key::Up && t.CursorY > 1) dy = -1;
    if (key == key::Down && t.CursorY < 9) dy = 1;
    if (dx != 0 || dy != 0) {
        EraseCursor(w);
        t.CursorX += dx;
        t.CursorY += dy;
    }
    DrawCursor(w);
}

void ToggleColourMark(Workbench& w, int key) {
    static constexpr char letters[] = {'Y', 'B', 'P', 'G'};
    Tables& t = w.t;
    for (int mark = 1; mark <= 4; ++mark) {
        if (!IsLetter(key, letters[mark - 1])) continue;
        int& cell = t.CheckMark[t.CursorX][t.CursorY];
        cell = cell == mark ? 0 : mark;
        FillCellBackground(w, t.CursorX, t.CursorY);
    }
}

// Ctrl+T: places every single that the basic rule and pointing reveal, again and
// again until none is left.
void ApplyAllSingles(Tables& t) {
    do {
        ComputeBaseBlocks(t);
        ApplyPointing(t);
        FindDeterminedMoves(t);
        PlaceDeterminedMoves(t);
    } while (t.FixedMoveCount != 0);
    RebuildTrace(t);
}

void HandleCtrlKey(Workbench& w, int key) {
    Tables& t = w.t;
    if (key == 'C') CopyBoardToClipboard(w);
    if (key == 'T' && t.BlockMode != BlockMode::Manual) ApplyAllSingles(t);
    if (key == 'A' && t.BlockMode == BlockMode::Manual) t.BaseBlockMap = {};
    if (key >= key::Digit0 && key <= key::Digit0 + 5) AskRankCorrection(w, key - key::Digit0);
    if (key == 'Y') TraceRedo(t);
    if (key == 'N') NiceLoopMClick(w);
    if (key == 'X') Xcycle0Click(w);
    if (key == 'W') {
        ClearAllWires(t);
        ApplyPanelSize(w);
    }
    if (key == 'S') SaveContinuation(w, ContinuationTarget::ChosenFile);
    if (key == 'L') LoadContinuation(w, ContinuationTarget::ChosenFile);
    if (key == 'V') PasteQuestionClick(w);
    if (key == key::PageDown) NextCollectionPuzzle(w);
    if (key == key::PageUp) PreviousCollectionPuzzle(w);
    if (key == 'D') {
        t.GridDark = t.GridDark == 1 ? 0 : 1;
        ApplyPanelSize(w);
    }
}

}  // namespace

void AskRankCorrection(Workbench& w, int n) {
    const std::string text =
        FillTemplate(Tr("ブロック上位ランク修正数を\r                {n}\r         に変更します"),
                     {{"n", std::to_string(n)}});
    if (AskQuestion(w.host, text)) w.t.RankCorrection = n;
}

// HandleKey leaves the redraw to the end of the event, so that one key press
// analyses the board once; a key that only took the answer banner down has
// redrawn already (unless the maps were in the passing state, which that
// redraw ended and which needs the analysis it skipped).
void FormKeyDown(Workbench& w, int key, ShiftState shift) {
    const bool bannerOnly = w.t.AnswerCheckShown == 1 && w.t.BlockMode != BlockMode::ShownAsIs;
    // Ctrl+Shift has no modifier code of its own; Ctrl+Shift+C copies the board
    // as one line, Ctrl+Shift+Z redoes as Ctrl+Y does.
    const bool ctrlShift = shift.ctrl && shift.shift && !shift.alt && !shift.mouseButton;
    if (key == 'C' && ctrlShift) CopyQuestionLine(w);
    // A key that takes the answer banner down does nothing else, as in HandleKey.
    if (key == 'Z' && ctrlShift && w.t.AnswerCheckShown != 1) TraceRedo(w.t);
    HandleKey(w, key, ModifierCode(shift));
    if (!bannerOnly) RedrawBoard(w);
}

void HandleKey(Workbench& w, int key, int modifier) {
    Tables& t = w.t;
    if (t.AnswerCheckShown == 1) key = key::None;
    BannerOff(w);
    if (key == key::None) return;
    if (key == key::Left || key == key::Right || key == key::Up || key == key::Down)
        MoveCursor(w, key);
    if (key >= key::Numpad0 && key <= key::Numpad0 + 9) key = key - key::Numpad0 + key::Digit0;
    const int x = t.CursorX, y = t.CursorY;
    const bool editable = Editable(t);
    bool traced = false;
    if (editable && IsDigitKey(key) && modifier == ModifierNone) {
        t.CellValue[x][y] = key - key::Digit0;
        TraceRecord(t, x, y, key - key::Digit0);
        traced = key == key::Digit0;
    }
    if (editable && (key == key::Digit0 || key == key::Space || key == key::Delete) && !traced) {
        t.CellValue[x][y] = 0;
        TraceRecord(t, x, y, 0);
    }
    // Ctrl with a letter is a command (Ctrl+Y redoes), not a colour mark.
    if (editable && modifier != ModifierCtrl) ToggleColourMark(w, key);
    if (key == 'W' && modifier == ModifierNone) t.CheckMark = {};
    if (key == key::Back) TraceBack(t);
    const bool digit1to9 = key >= key::Digit0 + 1 && key <= key::Digit0 + 9;
    if (t.BlockMode == BlockMode::Manual && modifier == ModifierShift &&
        (t.ShowBlockInfo == 1 || t.ShowCandidates == 1) && digit1to9 && editable) {
        int& block = t.BaseBlockMap[key - key::Digit0][x][y];
        block = block != 0 ? 0 : 1;
    }
    if (t.BlockMode == BlockMode::Technique && modifier == ModifierShift && t.ShowBlockInfo == 1 &&
        digit1to9) {
        ExplainBlockAtCursor(w, key - key::Digit0);
    }
    if (modifier == ModifierCtrl) HandleCtrlKey(w, key);
}

std::string BoardClipboardText(const Tables& t) {
    std::string text;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            if (t.CellValue[x][y] != 0) text += std::to_string(t.CellValue[x][y]);
            text += x == 9 ? "\r\n" : "\t";
        }
    }
    return text;
}

void CopyBoardToClipboard(Workbench& w) {
    w.host.SetClipboardText(BoardClipboardText(w.t));
}

}  // namespace kz
