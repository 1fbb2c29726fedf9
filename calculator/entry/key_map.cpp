// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/entry/key_map.h"

namespace tav {
namespace {

constexpr KeyAction None{};
constexpr KeyAction Entry(int index) {
    return {KeyCommand::EntryKey, index};
}
constexpr KeyAction Do(KeyCommand command, int arg = 0) {
    return {command, arg};
}

// The digit 0..9 of a main-keyboard or keypad digit key, or -1.
int DigitOf(int code) {
    if (code >= ui::vk::Key0 && code <= ui::vk::Key0 + 9) return code - ui::vk::Key0;
    if (code >= ui::vk::Numpad0 && code <= ui::vk::Numpad0 + 9) return code - ui::vk::Numpad0;
    return -1;
}

KeyAction CtrlTable(int code) {
    switch (code) {
    case 'H': return Do(KeyCommand::HypTrig);
    case 'A': return Do(KeyCommand::ArcTrig);
    case 'E': return Entry(25);
    case 'P': return Entry(19);
    case 'T': return Do(KeyCommand::TenExpo);
    case 'R': return Entry(20);
    case 'N': return Do(KeyCommand::LastAnswer);
    case 'C': return Do(KeyCommand::Clear);
    default: break;
    }
    const int digit = DigitOf(code);
    if (digit >= 1 && digit <= 8) return Do(KeyCommand::ClipStore, digit);
    return None;
}

KeyAction AltTable(int code) {
    const int digit = DigitOf(code);
    if (digit >= 1 && digit <= 8) return Do(KeyCommand::ClipFetch, digit);
    return None;
}

KeyAction PlainDigit(int code, bool shift) {
    const bool keypad = code >= ui::vk::Numpad0;
    switch (DigitOf(code)) {
    case 0: return shift ? Entry(22) : Entry(0);
    case 1: return Entry(1);
    case 2: return Entry(2);
    case 3: return Entry(5);
    case 4: return Entry(6);
    case 5: return Entry(7);
    case 6: return shift ? Entry(24) : Entry(12);
    case 7: return Entry(11);
    case 8: return (shift && !keypad) ? Entry(16) : Entry(10);
    case 9: return shift ? Entry(21) : Entry(9);
    default: return None;
    }
}

KeyAction PlainTable(int code, bool shift, int mode) {
    const bool graph = mode == kGraphMode;
    switch (code) {
    case 'S': return Do(KeyCommand::Trig, 0);
    case 'C': return Do(KeyCommand::Trig, 1);
    case 'T': return Do(KeyCommand::Trig, 2);
    case 'L': return Entry(26);
    case 'N': return Entry(27);
    case 'P': return Entry(3);
    case 'R': return Entry(4);
    case 'F': return Entry(23);
    case 'B': return Entry(18);
    case 'I': return Entry(29);
    case 'X': return graph ? Entry(28) : None;
    case 'V': return Do(KeyCommand::Avogadro);
    case 'E': return Entry(14);
    case 'G': return graph ? Do(KeyCommand::ShowGraph) : None;
    case ui::vk::Separator:
    case ui::vk::Decimal: return Entry(8);
    case ui::vk::Delete: return Do(KeyCommand::Delete);
    case ui::vk::Equal: return graph ? None : Do(KeyCommand::Evaluate);
    case ui::vk::Return: return graph ? Do(KeyCommand::ShowGraph) : Do(KeyCommand::Evaluate);
    case ui::vk::Left: return Do(KeyCommand::Left);
    case ui::vk::Right: return Do(KeyCommand::Right);
    case ui::vk::Up: return Entry(24);
    case ui::vk::Back: return Do(KeyCommand::Backspace);
    case ui::vk::Subtract: return Entry(17);
    case ui::vk::Divide:
    case ui::vk::Slash: return Entry(15);
    case ui::vk::Add: return Entry(13);
    case ui::vk::Multiply: return Entry(16);
    default: return PlainDigit(code, shift);
    }
}

} // namespace

KeyAction MapKey(const ui::VirtualKey& key, int mode) {
    if (key.ctrl) return CtrlTable(key.code);
    if (key.alt) return AltTable(key.code);
    return PlainTable(key.code, key.shift, mode);
}

} // namespace tav
