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
//    (xcb: 10-19 digit row 1..9,0, 61 "/", and the other punctuation keys of
//    the main block), the digit row and the layout-dependent punctuation keys
//    (186, 191, 192, 219-222) are identified by their physical place, so other
//    layouts act by the same rules as far as the layout allows: AZERTY's digit
//    row gives 48-57 (its digits need Shift), and the key at the US "/" place
//    is 191 unless it types one of the four characters above.
//  - Other keys: Backspace 8, Tab 9, Enter/Return 13, Esc 27, Space 32,
//    PageUp 33, PageDown 34, End 35, Home 36, arrows 37-40 (left, up, right,
//    down), Insert 45, Delete 46, F1-F12 112-123, and the modifier keys
//    themselves: Shift 16, Ctrl 17, Alt 18, Caps Lock 20, Num Lock 144.
//    Anything else is 0.
//  - shift, ctrl and alt are the modifier state of the event.
#pragma once

#include <Qt>

class QKeyEvent;

namespace tav::ui {

namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18; // Alt
inline constexpr int Capital = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Prior = 33;
inline constexpr int Next = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Key0 = 48;    // main keyboard "0"; "1".."9" follow
inline constexpr int KeyA = 65;    // "A"; "B".."Z" follow
inline constexpr int Numpad0 = 96; // keypad "0"; "1".."9" follow
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Separator = 108;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;
inline constexpr int NumLock = 144;
inline constexpr int Semicolon = 186;
inline constexpr int Equal = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;
inline constexpr int Slash = 191;
inline constexpr int Grave = 192;
inline constexpr int BracketLeft = 219;
inline constexpr int Backslash = 220;
inline constexpr int BracketRight = 221;
inline constexpr int Quote = 222;
} // namespace vk

struct VirtualKey {
    int code = 0; // 0: a key the map does not know
    bool keypad = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The pure rule: Qt key code, modifiers and native scan code (0 if none).
VirtualKey VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode);

// The rule applied to an event (uses its native scan code on xcb only).
VirtualKey VirtualKeyOf(const QKeyEvent& event);

} // namespace tav::ui
