// Key codes of the keyboard commands: the virtual-key numbers the commands were
// designed with (letters as their capital, digits as their character). The Qt
// window maps its key events onto these.
#pragma once

namespace kz::key {

inline constexpr int None = 0;
inline constexpr int Back = 8;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = '0';   // '0'..'9' are 48..57
inline constexpr int Numpad0 = 96;   // keypad 0..9 are 96..105
inline constexpr int LetterA = 'A';  // 'A'..'Z' are 65..90

}  // namespace kz::key

namespace kz {

// Modifier codes of HandleKey.
inline constexpr int ModifierNone = 0;
inline constexpr int ModifierShift = 1;
inline constexpr int ModifierCtrl = 10;

// Which modifiers were down with a key.
struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool mouseButton = false;
};

// 1 for exactly Shift, 10 for exactly Ctrl, 0 for anything else.
inline int ModifierCode(ShiftState s) {
    if (s.alt || s.mouseButton || (s.shift && s.ctrl)) return ModifierNone;
    if (s.shift) return ModifierShift;
    if (s.ctrl) return ModifierCtrl;
    return ModifierNone;
}

enum class MouseButton { Left, Right, Middle };

}  // namespace kz
