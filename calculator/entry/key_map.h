// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window's keyboard map: a key-down, identified by the old
// platform's virtual key code and the modifiers, in calculation or graph mode,
// to the action it runs. Ctrl decides first (whatever else is held), then Alt,
// then the plain table, in which Shift matters only for 0, 6, 8 and 9.
#pragma once

#include "ui/virtual_key_codes.h"

namespace tav {

inline constexpr int kCalculationMode = 1;
inline constexpr int kGraphMode = 2;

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

// Only the code and shift, ctrl and alt count: the keypad's keys have codes of
// their own, and keypad Enter is Enter.
KeyAction MapKey(const ui::VirtualKey& key, int mode);

} // namespace tav
