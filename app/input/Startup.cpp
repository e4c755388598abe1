// Start-up and painting of the main window.
#include "app/input/Startup.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/FileCommandSupport.h"
#include "app/window/BoardGeometry.h"
#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "model/Trace.h"

namespace kz {

void FormActivate(Workbench& w) {
    Tables& t = w.t;
    w.host.MoveWindow(0, 0);
    SetStartupOptions(t);
    ResetAll(t);
    RebuildTrace(t);
    LoadContinuation(w, ContinuationTarget::SettingsFile);
    RemoveInterruptedSavesInAppDir(t);
    // CellSize is derived from PanelSize, so this waits until the start-up values and the settings
    // file have been taken in.
    t.CellSize = CellUnit * t.PanelSize;
    ApplyPanelSize(w);
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            FillCellBackground(w, x, y);
            DrawCellDigit(w, x, y, t.CellValue[x][y]);
        }
    }
    // The cursor is put on the centre cell after the settings are loaded, so the program starts
    // there whatever the load did to it.
    t.CursorX = 5;
    t.CursorY = 5;
    DrawCursor(w);
    RedrawBoard(w);
}

void FormPaint(Workbench& w) {
    DrawBoardFrame(w);
    RedrawBoard(w);
}

}  // namespace kz
