// The keys of the keyboard commands that menu items also run, shown beside the
// items' captions.
#pragma once

class QMenuBar;

namespace kz::qt {

// Shows each such item's key right-aligned beside its caption, as text only: no
// shortcut is registered, so the key still reaches the key handler, once.
void ShowMenuKeys(QMenuBar& bar);

}  // namespace kz::qt
