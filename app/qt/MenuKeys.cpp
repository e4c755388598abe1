#include "app/qt/MenuKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace kz::qt {
namespace {

struct MenuKey {
    const char* component;
    QKeyCombination key;
};

// The items whose command a key runs as well (the same handler).
constexpr MenuKey MenuKeys[] = {
    {"Xcycle0", Qt::CTRL | Qt::Key_X},
    {"NiceLoopM", Qt::CTRL | Qt::Key_N},
    {"Trace", QKeyCombination(Qt::Key_Backspace)},
};

}  // namespace

void ShowMenuKeys(QMenuBar& bar) {
    for (const MenuKey& item : MenuKeys) {
        QAction* action = bar.findChild<QAction*>(QString::fromLatin1(item.component));
        if (action == nullptr) continue;
        // Text after a tab is what the menu shows right-aligned as the item's key.
        action->setText(action->text() + QLatin1Char('\t') +
                        QKeySequence(item.key).toString(QKeySequence::NativeText));
    }
}

}  // namespace kz::qt
