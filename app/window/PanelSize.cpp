// Sizing of the main window.
#include "app/window/PanelSize.h"
#include "app/window/BoardRender.h"

namespace kz {

Size ClientSizeFor(int panelSize) {
    return {144 * panelSize + 192, 144 * panelSize + 32};
}

void ApplyPanelSize(Workbench& w) {
    DrawBoardFrame(w);
}

}  // namespace kz
