// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says for each key of the calculator window: the
// key's accessible name, which says what it does, and its description, which
// names its keyboard shortcut as the key-help labels and the keyboard map
// give it. One table, looked up by the key's design name when the key is made.
#pragma once

#include <span>
#include <string_view>

namespace tav {

struct KeyAccess {
    std::string_view objectName; // the design's name, "EntryKey(4)", "Clr", ...
    std::string_view name;
    std::string_view description;
};

// Every key of the window, in the order of the design's tables.
std::span<const KeyAccess> KeyAccessTable();

// The entry of a key, or nullptr for a name the table does not hold.
const KeyAccess* KeyAccessOf(std::string_view objectName);

} // namespace tav
