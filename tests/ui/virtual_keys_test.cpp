// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt key events to the old platform's virtual key codes.
#include "ui/virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace tav::ui {
namespace {

// Runs VirtualKeyFromQt through a table of Qt key, modifiers and scan code, and checks the code
// that comes out with its keypad and shift flags. Rows with scan code 0 are decided by the Qt key
// and modifiers alone; the others add an X11 key code and show when the place on the keyboard wins
// and when the character does. Two single tests cover the Ctrl and Alt flags, and whether
// VirtualKeyOf uses an event's scan code on the running platform.
constexpr auto kNone = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
// Keypad and main keyboard share Qt keys, so this flag or the scan code has to tell them apart:
// Key_8 alone is 56, with the flag 104.
constexpr auto kPad = Qt::KeypadModifier;

// The first fields after the name are the input, the last three the expected result. scanCode is
// an X11 key code; those start at 8, so 0 names no place. An expected code of 0 means that the key
// has no counterpart.
struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    unsigned scanCode;
    int code;
    bool keypad;
    // Expected in the result, not a copy of the modifiers: "!" without ShiftModifier still has to
    // report Shift, because the US keyboard types it only with Shift.
    bool shift;
};

class VirtualKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, MapToTheOldCodes) {
    const KeyCase& c = GetParam();
    const VirtualKey k = VirtualKeyFromQt(c.qtKey, c.modifiers, c.scanCode);
    // Only these three members are compared; a row with ControlModifier does not check ctrl, which
    // the test of the modifier flags does.
    EXPECT_EQ(k.code, c.code);
    EXPECT_EQ(k.keypad, c.keypad);
    EXPECT_EQ(k.shift, c.shift);
}

// One Qt key can need several codes. Key_Asterisk is 106 with the keypad flag or at place 63, 56
// with Shift and no place, 56 at place 17, and 221 at place 35. One place can also give several:
// 61 is 191 for "/" and "?", but 189 for "-" and "_", since those keys go by their character.
// Places 78 and 92 enclose the keypad block 79 to 91 and must stay on the main keyboard. A change
// to the order in which flag, place and character are tried shows up in these rows.
const KeyCase kKeyCases[] = {
    // letters by their upper-case character, whatever Shift says
    {"LetterA", Qt::Key_A, kNone, 0, 65, false, false},
    {"ShiftedLetterZ", Qt::Key_Z, kShift, 0, 90, false, true},
    {"LetterWithScanCode", Qt::Key_S, kNone, 39, 83, false, false},
    // main keyboard digits and their US shifted symbols
    {"Digit0", Qt::Key_0, kNone, 0, 48, false, false},
    {"Digit9", Qt::Key_9, kNone, 0, 57, false, false},
    {"ShiftOneIsExclam", Qt::Key_Exclam, kShift, 0, 49, false, true},
    {"ExclamWithoutShiftFlag", Qt::Key_Exclam, kNone, 0, 49, false, true},
    {"ShiftSixIsCircum", Qt::Key_AsciiCircum, kShift, 0, 54, false, true},
    {"ShiftEightIsAsterisk", Qt::Key_Asterisk, kShift, 0, 56, false, true},
    {"ShiftNineIsParenLeft", Qt::Key_ParenLeft, kShift, 0, 57, false, true},
    {"ShiftZeroIsParenRight", Qt::Key_ParenRight, kShift, 0, 48, false, true},
    // keypad
    {"Keypad0", Qt::Key_0, kPad, 0, 96, true, false},
    {"Keypad8", Qt::Key_8, kPad, 0, 104, true, false},
    {"Keypad9", Qt::Key_9, kPad, 0, 105, true, false},
    {"KeypadMultiply", Qt::Key_Asterisk, kPad, 0, 106, true, false},
    {"KeypadPlus", Qt::Key_Plus, kPad, 0, 107, true, false},
    {"KeypadSeparator", Qt::Key_Comma, kPad, 0, 108, true, false},
    {"KeypadMinus", Qt::Key_Minus, kPad, 0, 109, true, false},
    {"KeypadDecimal", Qt::Key_Period, kPad, 0, 110, true, false},
    {"KeypadDivide", Qt::Key_Slash, kPad, 0, 111, true, false},
    {"KeypadEnter", Qt::Key_Enter, kPad, 0, 13, true, false},
    {"KeypadDeleteNumLockOff", Qt::Key_Delete, kPad, 0, 46, true, false},
    {"KeypadDigitWithScanCode", Qt::Key_1, kPad, 87, 97, true, false},
    // keypad places without the keypad flag, as Qt's Wayland plugin sends them
    {"KeypadMultiplyByPlace", Qt::Key_Asterisk, kNone, 63, 106, true, false},
    {"Keypad7ByPlace", Qt::Key_7, kNone, 79, 103, true, false},
    {"KeypadMinusByPlace", Qt::Key_Minus, kNone, 82, 109, true, false},
    {"KeypadPlusByPlace", Qt::Key_Plus, kNone, 86, 107, true, false},
    {"Keypad0ByPlace", Qt::Key_0, kNone, 90, 96, true, false},
    {"KeypadDecimalByPlace", Qt::Key_Period, kNone, 91, 110, true, false},
    {"KeypadEnterByPlace", Qt::Key_Enter, kNone, 104, 13, true, false},
    {"KeypadDivideByPlace", Qt::Key_Slash, kNone, 106, 111, true, false},
    {"KeypadSeparatorByPlace", Qt::Key_Comma, kNone, 129, 108, true, false},
    {"KeypadHomeNumLockOffByPlace", Qt::Key_Home, kNone, 79, 36, true, false},
    {"PlusJustBelowTheKeypadPlaces", Qt::Key_Plus, kNone, 78, 187, false, false},
    {"PlusJustAboveTheKeypadPlaces", Qt::Key_Plus, kNone, 92, 187, false, false},
    // editing and movement
    {"Return", Qt::Key_Return, kNone, 0, 13, false, false},
    {"Delete", Qt::Key_Delete, kNone, 0, 46, false, false},
    {"Backspace", Qt::Key_Backspace, kNone, 0, 8, false, false},
    {"Left", Qt::Key_Left, kNone, 0, 37, false, false},
    {"Up", Qt::Key_Up, kNone, 0, 38, false, false},
    {"Right", Qt::Key_Right, kNone, 0, 39, false, false},
    {"Down", Qt::Key_Down, kNone, 0, 40, false, false},
    {"Escape", Qt::Key_Escape, kNone, 0, 27, false, false},
    {"F1", Qt::Key_F1, kNone, 0, 112, false, false},
    {"ShiftKeyItself", Qt::Key_Shift, kShift, 50, 16, false, true},
    {"ControlKeyItself", Qt::Key_Control, Qt::ControlModifier, 37, 17, false, false},
    // main keyboard punctuation, plain and shifted
    {"EqualKey", Qt::Key_Equal, kNone, 0, 187, false, false},
    {"ShiftEqualIsPlus", Qt::Key_Plus, kShift, 0, 187, false, true},
    {"SlashKey", Qt::Key_Slash, kNone, 0, 191, false, false},
    {"ShiftSlashIsQuestion", Qt::Key_Question, kShift, 0, 191, false, true},
    {"MinusKey", Qt::Key_Minus, kNone, 0, 189, false, false},
    {"ShiftMinusIsUnderscore", Qt::Key_Underscore, kShift, 0, 189, false, true},
    {"PeriodKey", Qt::Key_Period, kNone, 0, 190, false, false},
    {"ShiftPeriodIsGreater", Qt::Key_Greater, kShift, 0, 190, false, true},
    // physical places on xcb win over the layout's symbols
    {"AzertyDigitRowUnshifted", Qt::Key_Ampersand, kNone, 10, 49, false, false},
    {"AzertyDigitRowShifted", Qt::Key_1, kShift, 10, 49, false, true},
    {"UsShiftEightByPlace", Qt::Key_Asterisk, kShift, 17, 56, false, true},
    {"DigitZeroPlace", Qt::Key_0, kNone, 19, 48, false, false},
    {"UsEqualPlace", Qt::Key_Equal, kNone, 21, 187, false, false},
    {"UsShiftEqualPlace", Qt::Key_Plus, kShift, 21, 187, false, true},
    {"UsSlashPlace", Qt::Key_Slash, kNone, 61, 191, false, false},
    {"UsShiftSlashPlace", Qt::Key_Question, kShift, 61, 191, false, true},
    {"UsMinusPlace", Qt::Key_Minus, kNone, 20, 189, false, false},
    {"UsPeriodPlace", Qt::Key_Period, kNone, 60, 190, false, false},
    {"UsShiftPeriodPlace", Qt::Key_Greater, kShift, 60, 190, false, true},
    // keys named by their character: "+" (and "="), ",", "-", "." on any layout
    {"GermanPlusKeyEvaluates", Qt::Key_Plus, kNone, 35, 187, false, false},
    {"GermanMinusAtSlashPlace", Qt::Key_Minus, kNone, 61, 189, false, false},
    {"GermanShiftMinusAtSlashPlace", Qt::Key_Underscore, kShift, 61, 189, false, true},
    {"GermanDeadAcuteAtEqualPlace", Qt::Key_Dead_Acute, kNone, 21, 0, false, false},
    {"GermanSharpSAtMinusPlace", Qt::Key_ssharp, kNone, 20, 0, false, false},
    {"GermanShiftPlusIsBracketPlace", Qt::Key_Asterisk, kShift, 35, 221, false, true},
    {"FrenchCommaAtMPlace", Qt::Key_Comma, kNone, 58, 188, false, false},
    {"UnknownKey", Qt::Key_Launch0, kNone, 0, 0, false, false},
};

// The prefix makes this suite Table/VirtualKeys, apart from the plain VirtualKeys suite of the
// tests below, so the two can have different fixture classes. The row names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Table, VirtualKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(VirtualKeys, ModifierFlagsAreTheEventsState) {
    const VirtualKey k =
        VirtualKeyFromQt(Qt::Key_3, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, 0);
    // Keypad digits count up from 96, so 3 gives 96 + 3 = 99; Ctrl and Alt are reported beside the
    // code and do not change it.
    EXPECT_EQ(k.code, 99);
    EXPECT_TRUE(k.ctrl);
    EXPECT_TRUE(k.alt);
    EXPECT_TRUE(k.keypad);
    // Neither the modifiers nor the symbol ask for Shift: "3" is typed without it.
    EXPECT_FALSE(k.shift);
}

TEST(VirtualKeys, AnEventUsesItsScanCodeOnlyOnXcbAndWayland) {
    // Scan codes of other platforms are not X11 key codes: there only the Qt
    // key counts. Key code 61 is the "/" place of the evdev map.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Asterisk, Qt::ShiftModifier, 61, 0, 0, "*");
    const VirtualKey k = VirtualKeyOf(event);
    const QString platform = QGuiApplication::platformName();
    // A prefix is compared because Qt's Wayland platforms have several names, such as wayland-egl.
    const bool x11KeyCodes = platform == "xcb" || platform.startsWith("wayland");
    // The event is made so that the two ways differ: by place 61 it is the "/" key, 191; by its
    // symbol, "*" is Shift+8 on a US keyboard, 56.
    EXPECT_EQ(k.code, x11KeyCodes ? 191 : 56);
    // Shift must come out the same whether or not the scan code was used.
    EXPECT_TRUE(k.shift);
}

} // namespace
} // namespace tav::ui
