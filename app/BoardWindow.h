// The main window's procedures: start-up, painting, rendering, keyboard and
// mouse. They draw through the Workbench's canvas and ask the user through its
// host; the Qt window calls them from its events.
#pragma once

#include <functional>
#include <string>

#include "app/KeyCodes.h"
#include "app/Workbench.h"

namespace kz {

// Client-area size for a panel size 3..6.
Size ClientSizeFor(int panelSize);

// First activation of the main window: start-up values, empty board, settings
// file, window size, first paint.
void FormActivate(Workbench& w);

// A paint request: frame and full redraw.
void FormPaint(Workbench& w);

// Fixes the window size from PanelSize and repaints the frame.
void ApplyPanelSize(Workbench& w);

void DrawBoardFrame(Workbench& w);
void DrawTitle(Workbench& w);
// The full redraw that ends every event: AnalyseForRedraw, then PaintBoard.
void RedrawBoard(Workbench& w);
// The computing half of the redraw: takes down the answer banner's flag, runs
// the technique driver when the modes show its results (not in the passing
// state ShownAsIs, which it turns back into Technique). Draws nothing.
void AnalyseForRedraw(Tables& t);
// The painting half: the frame when the banner went, then cells, marks, next
// moves, cursor, box lines, links, file name and estimated time, as the
// tables stand. Computes nothing.
void PaintBoard(Workbench& w);
void FillCellBackground(Workbench& w, int x, int y);
void DrawCellDigit(Workbench& w, int x, int y, int value);
void DrawCellMarks(Workbench& w, int x, int y);
void DrawNextMoveMarks(Workbench& w);
void DrawCursor(Workbench& w);
void EraseCursor(Workbench& w);
void DrawRankLegend(Workbench& w);

// A key press: HandleKey with the modifier code, then the full redraw.
void FormKeyDown(Workbench& w, int key, ShiftState shift);
void HandleKey(Workbench& w, int key, int modifier);

// A mouse button pressed over the client area (the pointer position comes from the host).
void FormMouseDown(Workbench& w, MouseButton button);
// A double click on the board while blocks are shown: the link wiring dialog,
// shown by `showWireDialog`, then the link it wrote and the board are redrawn.
void FormDblClick(Workbench& w, const std::function<void()>& showWireDialog);

// The board as nine lines of nine tab-separated fields, each line ending in CR LF.
std::string BoardClipboardText(const Tables& t);
void CopyBoardToClipboard(Workbench& w);

}  // namespace kz
