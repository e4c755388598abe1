// Mouse commands of the main window.
#include "app/input/Mouse.h"
#include "app/window/BoardGeometry.h"
#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"

namespace kz {
namespace {

// The 1-based cell index of an offset into the board, 10 when beyond the ninth cell.
int CellIndexAt(int offset, int cellSize) {
    // With a cell size of 40, offset 40 is still cell 1, 41 is cell 2 and 361 gives 10. Offsets of
    // zero or less also give 1, so the caller has to reject them first.
    int c = 1;
    while (c < 10 && offset > c * cellSize) ++c;
    return c;
}

}  // namespace

void FormMouseDown(Workbench& w, MouseButton button) {
    Tables& t = w.t;
    const Point pos = w.host.MousePositionInClient();
    const int dx = pos.x - BoardLeft, dy = pos.y - BoardTop;
    if (t.AnswerCheckShown == 1) {
        t.AnswerCheckShown = 0;
        DrawBoardFrame(w);
        RedrawBoard(w);
    }
    if (button != MouseButton::Left) return;
    // The anchor takes the cell the cursor is about to leave, and it does so even when the click
    // then misses the board.
    t.AnchorX = t.CursorX;
    t.AnchorY = t.CursorY;
    if (dx <= 0 || dy <= 0) return;
    const int col = CellIndexAt(dx, t.CellSize), row = CellIndexAt(dy, t.CellSize);
    if (col > 9 || row > 9) return;
    t.CursorX = col;
    t.CursorY = row;
    RedrawBoard(w);
}

void FormDblClick(Workbench& w, const std::function<void()>& showWireDialog) {
    Tables& t = w.t;
    if (t.BlockMode == BlockMode::None) return;
    showWireDialog();
    ApplyPanelSize(w);
    RedrawBoard(w);
    const Point pos = w.host.WindowPosition();
    // PanelSize and the window position are read after the dialog and ApplyPanelSize, so the
    // pointer is placed by the cursor cell at the current size.
    const int p = t.PanelSize;
    w.host.MoveMousePointer(pos.x + BoardLeft + CellUnit * p * (t.CursorX - 1) + 32,
                            pos.y + BoardTop + CellUnit * p * (t.CursorY - 1) + 75);
}

}  // namespace kz
