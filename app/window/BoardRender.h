// Rendering the board: the full redraw that ends every event, its computing
// and painting halves, and the pieces they draw.
#pragma once

#include "app/window/Workbench.h"

namespace kz {

void DrawBoardFrame(Workbench& w);

void DrawTitle(Workbench& w);

// Takes the answer banner down with a full redraw when it is shown, and leaves
// no redraw request.
void BannerOff(Workbench& w);

// The full redraw that ends every event: AnalyseForRedraw, then PaintBoard.
void RedrawBoard(Workbench& w);

// The computing half of the redraw: takes down the answer banner's flag, runs
// the technique driver when the modes show its results (not in the passing
// state ShownAsIs, which it turns back into Technique). Draws nothing.
void AnalyseForRedraw(Tables& t);

// The painting half: when the banner went, the window sized and its frame
// repainted (ApplyPanelSize); then cells, marks, next moves, cursor, box lines,
// links, file name and estimated time, as the tables stand. Runs no engine.
void PaintBoard(Workbench& w);

void FillCellBackground(Workbench& w, int x, int y);

void DrawCellDigit(Workbench& w, int x, int y, int value);

void DrawCellMarks(Workbench& w, int x, int y);

void DrawNextMoveMarks(Workbench& w);

void DrawCursor(Workbench& w);

void EraseCursor(Workbench& w);

void DrawRankLegend(Workbench& w);

}  // namespace kz
