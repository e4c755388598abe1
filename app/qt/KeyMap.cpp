/*
 * Translates Qt key events to the program's own key codes. Digits, letters and a few editing keys
 * are matched by their Qt code; what remains is tried as a shifted main-row digit, by key position
 * where the platform reports X keycodes and by US symbol elsewhere. Keys that match nothing give
 * key::None.
 */
#include "app/qt/KeyMap.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <utility>

namespace kz::qt {

namespace {

// X keyboard codes of the main-row keys 1..9 and 0.
constexpr std::uint32_t XkbDigit1 = 10;
constexpr std::uint32_t XkbDigit0 = 19;

// The shifted main-row symbols of the US layout, digits 1..9 and 0.
constexpr std::array<std::pair<int, int>, 10> UsShiftedDigits{{
    {Qt::Key_Exclam, 1},
    {Qt::Key_At, 2},
    {Qt::Key_NumberSign, 3},
    {Qt::Key_Dollar, 4},
    {Qt::Key_Percent, 5},
    {Qt::Key_AsciiCircum, 6},
    {Qt::Key_Ampersand, 7},
    {Qt::Key_Asterisk, 8},
    {Qt::Key_ParenLeft, 9},
    {Qt::Key_ParenRight, 0},
}};

int ShiftedDigitKeyCode(int qtKey, std::uint32_t xkbKeycode) {
    if (xkbKeycode >= XkbDigit1 && xkbKeycode <= XkbDigit0) {
        // Keycode 10 gives (0 + 1) % 10 = 1 and keycode 19 gives (9 + 1) % 10 = 0, because the 0
        // key sits after 9.
        return key::Digit0 + static_cast<int>((xkbKeycode - XkbDigit1 + 1) % 10);
    }
    // A known position outside the digit row settles it: the symbol is not looked up, since on
    // other layouts a character such as "!" may sit elsewhere.
    if (xkbKeycode != 0) return key::None;
    for (const auto& [symbol, digit] : UsShiftedDigits) {
        if (symbol == qtKey) return key::Digit0 + digit;
    }
    return key::None;
}

bool UsesXkbKeycodes() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

int CommandKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, std::uint32_t xkbKeycode) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        return (modifiers & Qt::KeypadModifier) ? key::Numpad0 + digit : key::Digit0 + digit;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return key::LetterA + (qtKey - Qt::Key_A);
    switch (qtKey) {
        case Qt::Key_Left:
            return key::Left;
        case Qt::Key_Up:
            return key::Up;
        case Qt::Key_Right:
            return key::Right;
        case Qt::Key_Down:
            return key::Down;
        case Qt::Key_Delete:
            return key::Delete;
        case Qt::Key_Backspace:
            return key::Back;
        case Qt::Key_Space:
            return key::Space;
        case Qt::Key_PageUp:
            return key::PageUp;
        case Qt::Key_PageDown:
            return key::PageDown;
        default:
            break;
    }
    // Keypad "*" has the same Qt code as Shift+8 on a US keyboard, and the symbol table would turn
    // it into the digit 8.
    if (modifiers & Qt::KeypadModifier) return key::None;
    return ShiftedDigitKeyCode(qtKey, xkbKeycode);
}

int CommandKeyCode(const QKeyEvent& event) {
    // Scan codes are numbered differently on other platforms; there 0 stands for an unknown
    // position and leads to the US symbols.
    const std::uint32_t xkbKeycode = UsesXkbKeycodes() ? event.nativeScanCode() : 0;
    return CommandKeyCode(event.key(), event.modifiers(), xkbKeycode);
}

ShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    return ShiftState{
        .shift = modifiers.testFlag(Qt::ShiftModifier),
        .ctrl = modifiers.testFlag(Qt::ControlModifier),
        .alt = modifiers.testFlag(Qt::AltModifier),
        .mouseButton = buttons != Qt::NoButton,
    };
}

}  // namespace kz::qt
