// The keyboard: a key press and what it does, and the board copied as text.
#pragma once

#include <string>

#include "app/input/KeyCodes.h"
#include "app/window/Workbench.h"

namespace kz {

// A key press: HandleKey with the modifier code, then the full redraw.
void FormKeyDown(Workbench& w, int key, ShiftState shift);

void HandleKey(Workbench& w, int key, int modifier);

// The board as nine lines of nine tab-separated fields, each line ending in CR LF.
std::string BoardClipboardText(const Tables& t);

void CopyBoardToClipboard(Workbench& w);

}  // namespace kz
