// The keys of the keyboard commands that menu items also run, shown beside the
// items' captions.
#pragma once

#include <Qt>
#include <string_view>

class QMenuBar;

namespace kz::qt {

// An item whose command a key runs as well, and the key as the menu shows it.
struct MenuKey {
    const char* component;
    QKeyCombination key;
    // Written out here rather than by QKeySequence: Qt's Japanese texts misspell
    // some key names ("Backspae") and shorten others ("PgDown").
    const char* shown;
};

// The key of the item named `component`, or nullptr for an item without one.
const MenuKey* MenuKeyOf(std::string_view component);

// Shows each such item's key right-aligned beside its caption, as text only: no
// shortcut is registered, so the key still reaches the key handler, once.
void ShowMenuKeys(QMenuBar& bar);

}  // namespace kz::qt
