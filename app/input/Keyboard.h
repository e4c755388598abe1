// The keyboard: a key press and what it does, and the board copied as text.
#pragma once

#include <string>

#include "app/input/KeyCodes.h"
#include "app/window/Workbench.h"

namespace kz {

// A key press: HandleKey with the modifier code, then the full redraw.
void FormKeyDown(Workbench& w, int key, ShiftState shift);

void HandleKey(Workbench& w, int key, int modifier);

// Ctrl+0 .. Ctrl+5: asks whether to change the rank correction to n (0..5),
// and changes it on Yes.
void AskRankCorrection(Workbench& w, int n);

// The board as nine lines of nine tab-separated fields, each line ending in CR LF.
std::string BoardClipboardText(const Tables& t);

void CopyBoardToClipboard(Workbench& w);

}  // namespace kz
