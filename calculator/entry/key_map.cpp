// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/entry/key_map.h"

#include "calculator/entry/entry_keys.h"

namespace tav {
namespace {

// Looks up the action for a key-down from its virtual key code, modifiers and mode, and keeps no
// state between calls. MapKey picks one table by modifier; the Ctrl and plain tables match letters
// and named keys in a switch first, and whatever is left goes to DigitOf, which gives
// main-keyboard and keypad digits one value. A combination without an entry ends in None.
constexpr KeyAction None{};
constexpr KeyAction Entry(int index) {
    return {KeyCommand::EntryKey, index};
}
constexpr KeyAction Do(KeyCommand command, int arg = 0) {
    return {command, arg};
}

// The digit 0..9 of a main-keyboard or keypad digit key, or -1.
int DigitOf(int code) {
    // Relies on the ten codes after each base being consecutive: Numpad0 + 7 gives 7. Callers must
    // test for -1 before they use the result as a digit.
    if (code >= ui::vk::Key0 && code <= ui::vk::Key0 + 9) return code - ui::vk::Key0;
    if (code >= ui::vk::Numpad0 && code <= ui::vk::Numpad0 + 9) return code - ui::vk::Numpad0;
    return -1;
}

KeyAction CtrlTable(int code) {
    switch (code) {
    case 'H': return Do(KeyCommand::HypTrig);
    case 'A': return Do(KeyCommand::ArcTrig);
    case 'E': return Entry(entry_key::E);
    case 'P': return Entry(entry_key::EPower);
    case 'T': return Do(KeyCommand::TenExpo);
    case 'R': return Entry(entry_key::RootOf);
    case 'N': return Do(KeyCommand::LastAnswer);
    case 'C': return Do(KeyCommand::Clear);
    default: break;
    }
    // Slots run from 1 to 8, so Ctrl+0, Ctrl+9 and the -1 of a non-digit all end in None. Shift is
    // not passed in: Ctrl+Shift+3 still stores to slot 3.
    const int digit = DigitOf(code);
    if (digit >= 1 && digit <= 8) return Do(KeyCommand::ClipStore, digit);
    return None;
}

// KeyPreview::IsAccessKey leaves an Alt key to Qt exactly when this returns None, so a new entry
// here takes that key away from the buttons and menus.
KeyAction AltTable(int code) {
    const int digit = DigitOf(code);
    if (digit >= 1 && digit <= 8) return Do(KeyCommand::ClipFetch, digit);
    return None;
}

// A digit key types its digit; with Shift, 0, 6, 9 and the main keyboard's 8
// type what a US keyboard prints on them.
KeyAction PlainDigit(int code, bool shift) {
    const int digit = DigitOf(code);
    if (digit < 0) return None;
    // One comparison is enough because DigitOf has already confined the code to the two digit
    // ranges. Only 8 needs the distinction; Shift+0, 6 and 9 act alike on both.
    const bool keypad = code >= ui::vk::Numpad0;
    if (shift) {
        switch (digit) {
        case 0: return Entry(entry_key::Close);
        case 6: return Entry(entry_key::Power);
        case 8: return keypad ? Entry(entry_key::Eight) : Entry(entry_key::Times);
        case 9: return Entry(entry_key::Open);
        default: break;
        }
    }
    // Shift with 1 to 5 or 7 also ends here. DigitKey is needed because a digit is not its own
    // index: 7 is EntryKey 11.
    return Entry(DigitKey(digit));
}

KeyAction PlainTable(int code, bool shift, int mode) {
    const bool graph = mode == kGraphMode;
    switch (code) {
    case 'S': return Do(KeyCommand::Trig, 0);
    case 'C': return Do(KeyCommand::Trig, 1);
    case 'T': return Do(KeyCommand::Trig, 2);
    case 'L': return Entry(entry_key::Log);
    case 'N': return Entry(entry_key::Ln);
    case 'P': return Entry(entry_key::Pi);
    case 'R': return Entry(entry_key::Root);
    case 'F': return Entry(entry_key::Factorial);
    case 'B': return Entry(entry_key::Abs);
    case 'I': return Entry(entry_key::Int);
    case 'X': return graph ? Entry(entry_key::X) : None;
    case 'V': return Do(KeyCommand::Avogadro);
    case 'E': return Entry(entry_key::Exponent);
    case 'G': return graph ? Do(KeyCommand::ShowGraph) : None;
    case ui::vk::Separator:
    case ui::vk::Decimal: return Entry(entry_key::Point);
    case ui::vk::Delete: return Do(KeyCommand::Delete);
    // Shift is read only in PlainDigit, so Shift with this key evaluates too.
    case ui::vk::Equal: return graph ? None : Do(KeyCommand::Evaluate);
    case ui::vk::Return: return graph ? Do(KeyCommand::ShowGraph) : Do(KeyCommand::Evaluate);
    case ui::vk::Left: return Do(KeyCommand::Left);
    case ui::vk::Right: return Do(KeyCommand::Right);
    case ui::vk::Up: return Entry(entry_key::Power);
    case ui::vk::Back: return Do(KeyCommand::Backspace);
    case ui::vk::Subtract: return Entry(entry_key::Minus);
    case ui::vk::Divide:
    case ui::vk::Slash: return Entry(entry_key::Divide);
    case ui::vk::Add: return Entry(entry_key::Plus);
    case ui::vk::Multiply: return Entry(entry_key::Times);
    default: return PlainDigit(code, shift);
    }
}

} // namespace

// Mode reaches the plain table only; IsAccessKey depends on that when it passes a fixed mode for
// Alt keys.
KeyAction MapKey(const ui::VirtualKey& key, int mode) {
    if (key.ctrl) return CtrlTable(key.code);
    if (key.alt) return AltTable(key.code);
    return PlainTable(key.code, key.shift, mode);
}

} // namespace tav
