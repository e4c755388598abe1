/*
 * These tests check the translation of Qt keyboard and mouse state into the program's own codes.
 * CommandKeyCode turns a Qt key, its modifiers and the native keycode into one command key code,
 * or key::None for a key without a command. ShiftStateOf gathers modifiers and buttons, and
 * ModifierCode reduces that state to a single code.
 */
#include <gtest/gtest.h>

#include "app/qt/KeyMap.h"

namespace kz::qt {
namespace {

TEST(KeyMap, QtKeysBecomeCommandKeyCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        std::uint32_t xkbKeycode;
        int expected;
    };
    // Main-row digits give their character codes, keypad digits 96 plus the digit: keypad 7 gives
    // 103. With keycode 0 the symbol alone decides, so Percent gives '5'. Otherwise the keycode
    // does: ParenLeft is '8' at 17 but '9' at 18. Keycode 20, just past the digit row's 19, gives
    // none.
    const Case cases[] = {
        {Qt::Key_0, Qt::NoModifier, 0, 48},
        {Qt::Key_9, Qt::NoModifier, 0, 57},
        {Qt::Key_0, Qt::KeypadModifier, 0, 96},
        {Qt::Key_7, Qt::KeypadModifier, 0, 103},
        {Qt::Key_A, Qt::NoModifier, 0, 'A'},
        {Qt::Key_Z, Qt::ControlModifier, 0, 'Z'},
        {Qt::Key_Left, Qt::NoModifier, 0, key::Left},
        {Qt::Key_Up, Qt::NoModifier, 0, key::Up},
        {Qt::Key_Right, Qt::ShiftModifier, 0, key::Right},
        {Qt::Key_Down, Qt::KeypadModifier, 0, key::Down},
        {Qt::Key_Delete, Qt::NoModifier, 0, key::Delete},
        {Qt::Key_Backspace, Qt::NoModifier, 0, key::Back},
        {Qt::Key_Space, Qt::NoModifier, 0, key::Space},
        // Shift with a main-row digit gives its symbol; the physical key tells the digit.
        {Qt::Key_Percent, Qt::ShiftModifier, 0, '5'},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 0, '0'},
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, 11, '2'},
        {Qt::Key_ParenLeft, Qt::ShiftModifier, 17, '8'},
        {Qt::Key_AsciiTilde, Qt::ShiftModifier, 19, '0'},
        {Qt::Key_ParenLeft, Qt::ShiftModifier, 18, '9'},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 0, key::None},
        {Qt::Key_Minus, Qt::NoModifier, 20, key::None},
        {Qt::Key_F5, Qt::NoModifier, 0, key::None},
        {Qt::Key_Return, Qt::NoModifier, 0, key::None},
        {Qt::Key_Shift, Qt::ShiftModifier, 0, key::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandKeyCode(c.qtKey, c.modifiers, c.xkbKeycode), c.expected)
            << std::hex << c.qtKey << " keycode " << std::dec << c.xkbKeycode;
    }
}

TEST(KeyMap, ShiftStateCarriesModifiersAndMouseButtons) {
    const ShiftState s =
        ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier, Qt::NoButton);
    EXPECT_TRUE(s.shift && s.ctrl);
    EXPECT_FALSE(s.alt || s.mouseButton);
    // The keypad flag must not spoil a plain Shift.
    EXPECT_EQ(ModifierCode(ShiftStateOf(Qt::ShiftModifier | Qt::KeypadModifier, Qt::NoButton)),
              ModifierShift);
    // A held mouse button cancels the modifier, here Ctrl.
    EXPECT_EQ(ModifierCode(ShiftStateOf(Qt::ControlModifier, Qt::LeftButton)), ModifierNone);
    EXPECT_EQ(ModifierCode(ShiftStateOf(Qt::AltModifier, Qt::NoButton)), ModifierNone);
}

}  // namespace
}  // namespace kz::qt
