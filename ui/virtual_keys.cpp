// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tav::ui {

namespace {

struct KeyCode {
    int qtKey;
    int code;
    bool shifted; // the symbol is the key's shifted one on a US layout
};

// Keys of the keypad with Num Lock on, and the ones that only exist there.
constexpr KeyCode kKeypad[] = {
    {Qt::Key_Asterisk, vk::Multiply, false}, {Qt::Key_Plus, vk::Add, false},
    {Qt::Key_Comma, vk::Separator, false},   {Qt::Key_Minus, vk::Subtract, false},
    {Qt::Key_Period, vk::Decimal, false},    {Qt::Key_Slash, vk::Divide, false},
};

// The main keyboard's symbols on a US layout ("=", "+", ",", "-", "_" and
// "." never get here: kByCharacter has found them first).
constexpr KeyCode kMain[] = {
    {Qt::Key_ParenRight, vk::Key0 + 0, true},
    {Qt::Key_Exclam, vk::Key0 + 1, true},
    {Qt::Key_At, vk::Key0 + 2, true},
    {Qt::Key_NumberSign, vk::Key0 + 3, true},
    {Qt::Key_Dollar, vk::Key0 + 4, true},
    {Qt::Key_Percent, vk::Key0 + 5, true},
    {Qt::Key_AsciiCircum, vk::Key0 + 6, true},
    {Qt::Key_Ampersand, vk::Key0 + 7, true},
    {Qt::Key_Asterisk, vk::Key0 + 8, true},
    {Qt::Key_ParenLeft, vk::Key0 + 9, true},
    {Qt::Key_Semicolon, vk::Semicolon, false},
    {Qt::Key_Colon, vk::Semicolon, true},
    {Qt::Key_Less, vk::Comma, true},
    {Qt::Key_Greater, vk::Period, true},
    {Qt::Key_Slash, vk::Slash, false},
    {Qt::Key_Question, vk::Slash, true},
    {Qt::Key_QuoteLeft, vk::Grave, false},
    {Qt::Key_AsciiTilde, vk::Grave, true},
    {Qt::Key_BracketLeft, vk::BracketLeft, false},
    {Qt::Key_BraceLeft, vk::BracketLeft, true},
    {Qt::Key_Backslash, vk::Backslash, false},
    {Qt::Key_Bar, vk::Backslash, true},
    {Qt::Key_BracketRight, vk::BracketRight, false},
    {Qt::Key_BraceRight, vk::BracketRight, true},
    {Qt::Key_Apostrophe, vk::Quote, false},
    {Qt::Key_QuoteDbl, vk::Quote, true},
};

// Keys that are the same wherever they are.
constexpr KeyCode kNamed[] = {
    {Qt::Key_Backspace, vk::Back, false},
    {Qt::Key_Tab, vk::Tab, false},
    {Qt::Key_Backtab, vk::Tab, true},
    {Qt::Key_Return, vk::Return, false},
    {Qt::Key_Enter, vk::Return, false},
    {Qt::Key_Escape, vk::Escape, false},
    {Qt::Key_Space, vk::Space, false},
    {Qt::Key_PageUp, vk::Prior, false},
    {Qt::Key_PageDown, vk::Next, false},
    {Qt::Key_End, vk::End, false},
    {Qt::Key_Home, vk::Home, false},
    {Qt::Key_Left, vk::Left, false},
    {Qt::Key_Up, vk::Up, false},
    {Qt::Key_Right, vk::Right, false},
    {Qt::Key_Down, vk::Down, false},
    {Qt::Key_Insert, vk::Insert, false},
    {Qt::Key_Delete, vk::Delete, false},
    {Qt::Key_Shift, vk::Shift, false},
    {Qt::Key_Control, vk::Control, false},
    {Qt::Key_Alt, vk::Menu, false},
    {Qt::Key_CapsLock, vk::Capital, false},
    {Qt::Key_NumLock, vk::NumLock, false},
};

// The keys the old platform names by the character they type, on any layout.
constexpr KeyCode kByCharacter[] = {
    {Qt::Key_Equal, vk::Equal, false},      {Qt::Key_Plus, vk::Equal, false},
    {Qt::Key_Comma, vk::Comma, false},      {Qt::Key_Minus, vk::Minus, false},
    {Qt::Key_Underscore, vk::Minus, false}, {Qt::Key_Period, vk::Period, false},
};

// The digit row at its physical place of the evdev key map (X11 key code =
// evdev code + 8).
int DigitAtPlace(unsigned scanCode) {
    if (scanCode >= 10 && scanCode <= 18) return vk::Key0 + static_cast<int>(scanCode) - 9;
    if (scanCode == 19) return vk::Key0;
    return 0;
}

// The punctuation keys whose codes follow the US places; the places of "-",
// "=", "," and "." are left to kByCharacter.
int PunctuationAtPlace(unsigned scanCode) {
    switch (scanCode) {
    case 34: return vk::BracketLeft;
    case 35: return vk::BracketRight;
    case 47: return vk::Semicolon;
    case 48: return vk::Quote;
    case 49: return vk::Grave;
    case 51: return vk::Backslash;
    case 61: return vk::Slash;
    default: return 0;
    }
}

// The keypad's places: "*", 7 8 9 - 4 5 6 + 1 2 3 0 ".", Enter, "/", "=" and
// the separator.
bool IsKeypadPlace(unsigned scanCode) {
    switch (scanCode) {
    case 63:
    case 104:
    case 106:
    case 125:
    case 129: return true;
    default: return scanCode >= 79 && scanCode <= 91;
    }
}

template <std::size_t N> const KeyCode* Find(const KeyCode (&table)[N], int qtKey) {
    for (const KeyCode& k : table)
        if (k.qtKey == qtKey) return &k;
    return nullptr;
}

} // namespace

VirtualKey VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode) {
    VirtualKey key;
    key.keypad = modifiers.testFlag(Qt::KeypadModifier) || IsKeypadPlace(nativeScanCode);
    key.shift = modifiers.testFlag(Qt::ShiftModifier);
    key.ctrl = modifiers.testFlag(Qt::ControlModifier);
    key.alt = modifiers.testFlag(Qt::AltModifier);

    if (const KeyCode* named = Find(kNamed, qtKey)) {
        key.code = named->code;
        key.shift = key.shift || named->shifted;
        return key;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        key.code = vk::F1 + (qtKey - Qt::Key_F1);
        return key;
    }
    if (key.keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
            key.code = vk::Numpad0 + (qtKey - Qt::Key_0);
            return key;
        }
        if (const KeyCode* pad = Find(kKeypad, qtKey)) key.code = pad->code;
        return key;
    }
    if (const int digit = DigitAtPlace(nativeScanCode)) {
        key.code = digit;
        return key;
    }
    if (const KeyCode* named = Find(kByCharacter, qtKey)) {
        key.code = named->code;
        return key;
    }
    if (const int placed = PunctuationAtPlace(nativeScanCode)) {
        key.code = placed;
        return key;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        key.code = vk::KeyA + (qtKey - Qt::Key_A);
        return key;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        key.code = vk::Key0 + (qtKey - Qt::Key_0);
        return key;
    }
    if (const KeyCode* main = Find(kMain, qtKey)) {
        key.code = main->code;
        key.shift = key.shift || main->shifted;
    }
    return key;
}

VirtualKey VirtualKeyOf(const QKeyEvent& event) {
    // xcb's scan codes are X11 key codes of the evdev map, and so are those of
    // Qt's Wayland plugins ("wayland", "wayland-egl", ...): the evdev code + 8.
    static const bool x11KeyCodes = [] {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    }();
    return VirtualKeyFromQt(event.key(), event.modifiers(),
                            x11KeyCodes ? event.nativeScanCode() : 0);
}

} // namespace tav::ui
