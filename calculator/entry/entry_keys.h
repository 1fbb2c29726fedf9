// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the calculator's keys insert: the EntryKey array's texts (its tags,
// which add blanks around operators and after names) and the trigonometric
// names with their pending "arc" and "h" modifiers. Code page 437 texts.
#pragma once

#include <string>
#include <string_view>

namespace tav {

inline constexpr int kEntryKeyCount = 30;
inline constexpr int kEntryKeyX = 28; // the graph variable, enabled in graph mode only

// The text that EntryKey(index) inserts; empty outside 0..29.
std::string_view EntryKeyText(int index);

// The name that Trig(index) inserts (0 sin, 1 cos, 2 tan), with "arc" in front
// or "h" behind when that modifier is pending, and one blank.
std::string TrigText(int index, bool arc, bool hyp);

// The keys that TenExpoKey ("10^") and AvoKey ("Avog") press in turn.
inline constexpr int kTenExpoKeys[] = {1, 0, 24};
inline constexpr int kAvogadroKeys[] = {12, 8, 0, 2, 2, 14, 2, 5};

} // namespace tav
