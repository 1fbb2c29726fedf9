// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Key events as the old platform's virtual key codes, for keyboard maps that
// are written in those codes.
//
// The rule:
//  - Letters A-Z are 65-90 (their upper-case character) whatever Shift says.
//  - The keypad (Qt::KeypadModifier) gives digits 96-105, "*" 106, "+" 107,
//    separator "," 108, "-" 109, decimal point 110, "/" 111; keypad Enter is
//    Enter (13) with keypad set. With Num Lock off the keypad's arrows, Delete,
//    Home and so on are those keys, with keypad set.
//  - The main keyboard's digits are 48-57, "=" 187, "," 188, "-" 189, "." 190,
//    "/" 191 (and the other punctuation keys of a US layout, 186-222).
//  - Qt reports the shifted symbol of a key (Shift+8 is Key_Asterisk): the
//    symbols of a US layout map back to their key's code with shift set
//    (Shift+1 "!" -> 49, Shift+0 ")" -> 48, Shift+= "+" -> 187, ...).
//  - The old platform names four keys by their character on every layout:
//    the key that types "+" or "=" is 187, "," 188, "-" or "_" 189, "." 190.
//    They are found by the character the key types, so a German "+" key
//    evaluates and its "-" key (the US "/" place) does nothing, as there.
//  - When the event carries a native X11 key code of the evdev key map
//    (xcb and Wayland: 10-19 digit row 1..9,0, 61 "/", and the other
//    punctuation keys of the main block), the digit row and the
//    layout-dependent punctuation keys (186, 191, 192, 219-222) are identified
//    by their physical place, so other layouts act by the same rules as far as
//    the layout allows: AZERTY's digit row gives 48-57 (its digits need Shift),
//    and the key at the US "/" place is 191 unless it types one of the four
//    characters above. A key at a keypad place (63, 79-91, 104, 106, 125, 129)
//    is a keypad key even when the event does not say so: Qt's Wayland plugin
//    sets no keypad modifier.
//  - Other keys: Backspace 8, Tab 9, Enter/Return 13, Esc 27, Space 32,
//    PageUp 33, PageDown 34, End 35, Home 36, arrows 37-40 (left, up, right,
//    down), Insert 45, Delete 46, F1-F12 112-123, and the modifier keys
//    themselves: Shift 16, Ctrl 17, Alt 18, Caps Lock 20, Num Lock 144.
//    Anything else is 0.
//  - shift, ctrl and alt are the modifier state of the event.
#pragma once

#include "ui/virtual_key_codes.h"

#include <Qt>

class QKeyEvent;

namespace tav::ui {

// The pure rule: Qt key code, modifiers and native scan code (0 if none).
VirtualKey VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode);

// The rule applied to an event (uses its native scan code on xcb and Wayland,
// whose scan codes are X11 key codes).
VirtualKey VirtualKeyOf(const QKeyEvent& event);

} // namespace tav::ui
