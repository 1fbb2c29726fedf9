// The calculator window's keyboard map: a key-down, identified by the old
// platform's virtual key code and the modifiers, in calculation or graph mode,
// to the action it runs. Ctrl decides first (whatever else is held), then Alt,
// then the plain table, in which Shift matters only for 0, 6, 8 and 9.
#pragma once

namespace tav {

// Virtual key codes of the keys the map knows.
namespace vk {
inline constexpr int Backspace = 8, Enter = 13, Left = 37, Up = 38, Right = 39, Down = 40,
                     Delete = 46;
inline constexpr int Digit0 = 48;  // main keyboard "0"; "1".."9" follow
inline constexpr int Keypad0 = 96; // numeric keypad "0"; "1".."9" follow
inline constexpr int KeypadMultiply = 106, KeypadPlus = 107, KeypadSeparator = 108,
                     KeypadMinus = 109, KeypadDecimal = 110, KeypadDivide = 111;
inline constexpr int EqualsKey = 187, MinusKey = 189, PeriodKey = 190, SlashKey = 191;
} // namespace vk

inline constexpr int kCalculationMode = 1;
inline constexpr int kGraphMode = 2;

struct KeyStroke {
    int vk = 0; // letters by their upper-case code, digits 48-57, keypad 96-111
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

enum class KeyCommand {
    None,
    EntryKey, // arg: the EntryKey index
    Trig,     // arg: 0 sin, 1 cos, 2 tan
    HypTrig,
    ArcTrig,
    TenExpo,
    Avogadro,
    LastAnswer,
    Clear,
    Delete,
    Left,
    Right,
    Backspace,
    Evaluate,
    ShowGraph,
    ClipStore, // arg: slot 1..8
    ClipFetch, // arg: slot 1..8
};

struct KeyAction {
    KeyCommand command = KeyCommand::None;
    int arg = 0;
    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

KeyAction MapKey(const KeyStroke& key, int mode);

} // namespace tav
