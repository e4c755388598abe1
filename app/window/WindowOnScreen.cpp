/*
 * Clamps the two stored window coordinates independently, leaving an unset one unset.
 */
#include "app/window/WindowOnScreen.h"

namespace kz {
namespace {

std::optional<int> PulledBack(std::optional<int> position, int screenExtent, int windowExtent) {
    if (!position) return position;
    // The lower bound comes last so that it wins: a window of 1000 on a screen of 800 gives -200
    // here, then 0.
    if (*position > screenExtent - windowExtent) position = screenExtent - windowExtent;
    return *position < 0 ? 0 : *position;
}

}  // namespace

Size OuterWindowSize(int panelSize) {
    // Panel size 4 gives 784 by 667.
    return {144 * (panelSize - 3) + 640, 144 * (panelSize - 3) + 523};
}

WindowPlacement KeptOnScreen(const WindowPlacement& stored, int panelSize, Size screen) {
    const Size outer = OuterWindowSize(panelSize);
    return {PulledBack(stored.left, screen.width, outer.width),
            PulledBack(stored.top, screen.height, outer.height)};
}

}  // namespace kz
