// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/key_access.h"

#include <algorithm>
#include <iterator>

namespace tav {

namespace {

// Holds the spoken name and description of the calculator's keys in one constant array, handed out
// whole by KeyAccessTable or one row at a time by KeyAccessOf, without copying. The number in a
// name such as "EntryKey(26)" is the index from entry_keys.h, where 26 is Log. The shortcut texts
// repeat by hand what MapKey does, as with Ctrl+H for HypTrig. Nothing ties these together at
// compile time, so a changed index or shortcut must be changed here too.
constexpr KeyAccess kKeys[] = {
    // The about button and the function keys.
    {"About", "about", "Shows the about window"},
    {"HypTrig", "hyperbolic", "Shortcut: Ctrl+H"},
    {"ArcTrig", "inverse", "Shortcut: Ctrl+A"},
    {"Trig(0)", "sine", "Shortcut: S"},
    {"Trig(1)", "cosine", "Shortcut: C"},
    {"Trig(2)", "tangent", "Shortcut: T"},
    {"EntryKey(26)", "logarithm", "Shortcut: L"},
    {"EntryKey(27)", "natural logarithm", "Shortcut: N"},
    {"EntryKey(25)", "e", "Shortcut: Ctrl+E"},
    {"EntryKey(19)", "e to the power", "Shortcut: Ctrl+P"},
    {"EntryKey(28)", "x", "Shortcut: X, in graph mode"},
    {"EntryKey(24)", "power", "Shortcut: Shift+6 or Up arrow"},
    {"EntryKey(4)", "square root", "Shortcut: R"},
    {"EntryKey(23)", "factorial", "Shortcut: F"},
    {"EntryKey(18)", "absolute value", "Shortcut: B"},
    {"EntryKey(29)", "integer part", "Shortcut: I"},
    {"TenExpoKey", "ten to the power", "Shortcut: Ctrl+T"},
    {"EntryKey(20)", "square root of", "Shortcut: Ctrl+R"},
    {"EntryKey(3)", "pi", "Shortcut: P"},
    {"AvoKey", "Avogadro's number", "Shortcut: V"},
    {"LastAnsBtn", "last answer", "Shortcut: Ctrl+N"},
    // The keypad.
    {"EntryKey(11)", "7", "Shortcut: 7"},
    {"EntryKey(10)", "8", "Shortcut: 8"},
    {"EntryKey(9)", "9", "Shortcut: 9"},
    {"EntryKey(21)", "open parenthesis", "Shortcut: Shift+9"},
    {"EntryKey(22)", "close parenthesis", "Shortcut: Shift+0"},
    {"EntryKey(6)", "4", "Shortcut: 4"},
    {"EntryKey(7)", "5", "Shortcut: 5"},
    {"EntryKey(12)", "6", "Shortcut: 6"},
    {"EntryKey(16)", "times", "Shortcut: Shift+8 or keypad multiply"},
    {"EntryKey(15)", "divided by", "Shortcut: slash or keypad divide"},
    {"EntryKey(1)", "1", "Shortcut: 1"},
    {"EntryKey(2)", "2", "Shortcut: 2"},
    {"EntryKey(5)", "3", "Shortcut: 3"},
    {"EntryKey(13)", "plus", "Shortcut: keypad plus"},
    {"EntryKey(17)", "minus", "Shortcut: keypad minus"},
    {"EntryKey(0)", "0", "Shortcut: 0"},
    {"EntryKey(8)", "point", "Shortcut: keypad point"},
    {"EntryKey(14)", "exponent", "Shortcut: E"},
    // The execute keys.
    {"Exe", "equals", "Shortcut: Enter or equals, in calculation mode"},
    {"StartGraph", "graph screen", "Shortcut: Alt+G, G or Enter"},
    // The edit keys.
    {"Clr", "clear", "Shortcut: Ctrl+C"},
    {"Del", "delete token", "Shortcut: Delete"},
    {"LeftArrow", "left", "Shortcut: Left arrow"},
    {"RightArrow", "right", "Shortcut: Right arrow"},
    // The mode keys ("&GRAPH" gives its G to "&Graph Scr" in graph mode).
    {"DegMode", "degrees", "Shortcut: Alt+D"},
    {"RadMode", "radians", "Shortcut: Alt+R"},
    {"CalcMode", "calculation mode", "Shortcut: Alt+C"},
    {"GraphMode", "graph mode", "Shortcut: Alt+G, in calculation mode"},
};

} // namespace

// The span views kKeys itself, which has static storage, so it stays valid while the program runs.
// Its length comes from the array, so a new row needs no count updated.
std::span<const KeyAccess> KeyAccessTable() {
    return kKeys;
}

// A linear search for the exact, case-sensitive name: "Trig(0)" is found, "Trig" is not. The order
// of the rows does not affect it, but if two rows shared a name, only the first would be found.
const KeyAccess* KeyAccessOf(std::string_view objectName) {
    const auto* found = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyAccess& key) {
        return key.objectName == objectName;
    });
    // The end pointer refers to no row, so it becomes nullptr, which the caller must test for. An
    // empty name ends here too, since no row has one.
    return found == std::end(kKeys) ? nullptr : found;
}

} // namespace tav
