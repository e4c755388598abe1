// Qt key events as the key codes and shift state of the keyboard commands.
#pragma once

#include <Qt>
#include <cstdint>

#include "app/input/KeyCodes.h"

class QKeyEvent;

namespace kz::qt {

// The command key code for a Qt key: main-row digits 48..57, keypad digits
// 96..105, letters 'A'..'Z', arrows, Delete, Backspace and Space; 0 for any
// other key. `xkbKeycode` is the X keyboard code of the physical key, 0 when
// unknown: a shifted main-row digit gives a symbol as its Qt key, and the
// physical key (or, without it, the US layout) tells which digit it was.
int CommandKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, std::uint32_t xkbKeycode);
int CommandKeyCode(const QKeyEvent& event);

ShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace kz::qt
