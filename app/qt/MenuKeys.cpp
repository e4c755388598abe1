/*
 * A fixed table ties the object names of menu actions to key combinations and to the text the menu
 * shows for them. One function looks a row up by name; the other walks the rows and writes the
 * shown text into the actions of a menu bar. The combination and its text stand side by side in a
 * row and have to be changed together.
 */
#include "app/qt/MenuKeys.h"

#include <QAction>
#include <QMenuBar>
#include <algorithm>
#include <iterator>

namespace kz::qt {
namespace {

// Every key of the board window that runs a menu item's command.
constexpr MenuKey MenuKeys[] = {
    {"PasteQuestion", Qt::CTRL | Qt::Key_V, "Ctrl+V"},
    {"CopyBoard", Qt::CTRL | Qt::Key_C, "Ctrl+C"},
    {"CopyQuestionLine", Qt::CTRL | Qt::SHIFT | Qt::Key_C, "Ctrl+Shift+C"},
    {"NextPuzzle", Qt::CTRL | Qt::Key_PageDown, "Ctrl+PageDown"},
    {"PreviousPuzzle", Qt::CTRL | Qt::Key_PageUp, "Ctrl+PageUp"},
    {"OpenContinuation", Qt::CTRL | Qt::Key_L, "Ctrl+L"},
    {"SaveContinuation", Qt::CTRL | Qt::Key_S, "Ctrl+S"},
    {"GridColour", Qt::CTRL | Qt::Key_D, "Ctrl+D"},
    {"Xcycle0", Qt::CTRL | Qt::Key_X, "Ctrl+X"},
    {"NiceLoopM", Qt::CTRL | Qt::Key_N, "Ctrl+N"},
    {"ClearLinks", Qt::CTRL | Qt::Key_W, "Ctrl+W"},
    {"Trace", QKeyCombination(Qt::Key_Backspace), "Backspace"},
    {"Redo", Qt::CTRL | Qt::Key_Y, "Ctrl+Y"},
    {"PlaceSingles", Qt::CTRL | Qt::Key_T, "Ctrl+T"},
    {"OpenAllBlocks", Qt::CTRL | Qt::Key_A, "Ctrl+A"},
    {"RankCorrection0", Qt::CTRL | Qt::Key_0, "Ctrl+0"},
    {"RankCorrection1", Qt::CTRL | Qt::Key_1, "Ctrl+1"},
    {"RankCorrection2", Qt::CTRL | Qt::Key_2, "Ctrl+2"},
    {"RankCorrection3", Qt::CTRL | Qt::Key_3, "Ctrl+3"},
    {"RankCorrection4", Qt::CTRL | Qt::Key_4, "Ctrl+4"},
    {"RankCorrection5", Qt::CTRL | Qt::Key_5, "Ctrl+5"},
};

}  // namespace

const MenuKey* MenuKeyOf(std::string_view component) {
    // The pointer handed out points into the constant table, so it stays valid for the whole run
    // and the caller doesn't free it.
    const auto found = std::find_if(std::begin(MenuKeys), std::end(MenuKeys),
                                    [&](const MenuKey& k) { return k.component == component; });
    return found == std::end(MenuKeys) ? nullptr : &*found;
}

// The key is appended to the caption as it stands: "Copy" becomes "Copy", a tab and "Ctrl+C". A
// second call on the same captions would append it again, so call this once after they are set.
void ShowMenuKeys(QMenuBar& bar) {
    for (const MenuKey& item : MenuKeys) {
        QAction* action = bar.findChild<QAction*>(QString::fromLatin1(item.component));
        // A row whose name no action in this bar carries is passed over.
        if (action == nullptr) continue;
        // Text after a tab is what the menu shows right-aligned as the item's key.
        action->setText(action->text() + QLatin1Char('\t') + QString::fromLatin1(item.shown));
    }
}

}  // namespace kz::qt
