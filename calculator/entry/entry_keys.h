// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the calculator's keys insert: the EntryKey array's texts (its tags,
// which add blanks around operators and after names) and the trigonometric
// names with their pending "arc" and "h" modifiers. Code page 437 texts.
#pragma once

#include <string>
#include <string_view>

namespace tav {

// The EntryKey array's indexes, named for what each key types. The numbers
// are the design's, which the keys' object names carry ("EntryKey(26)" is Log).
namespace entry_key {
inline constexpr int Zero = 0;
inline constexpr int One = 1;
inline constexpr int Two = 2;
inline constexpr int Pi = 3;
inline constexpr int Root = 4; // the root sign and a blank
inline constexpr int Three = 5;
inline constexpr int Four = 6;
inline constexpr int Five = 7;
inline constexpr int Point = 8;
inline constexpr int Nine = 9;
inline constexpr int Eight = 10;
inline constexpr int Seven = 11;
inline constexpr int Six = 12;
inline constexpr int Plus = 13;
inline constexpr int Exponent = 14; // " E"
inline constexpr int Divide = 15;
inline constexpr int Times = 16;
inline constexpr int Minus = 17;
inline constexpr int Abs = 18;
inline constexpr int EPower = 19; // "e^"
inline constexpr int RootOf = 20; // the root sign and "("
inline constexpr int Open = 21;
inline constexpr int Close = 22;
inline constexpr int Factorial = 23;
inline constexpr int Power = 24;
inline constexpr int E = 25;
inline constexpr int Log = 26;
inline constexpr int Ln = 27;
inline constexpr int X = 28; // the graph variable, enabled in graph mode only
inline constexpr int Int = 29;
} // namespace entry_key

inline constexpr int kEntryKeyCount = 30;

// The key of a digit 0..9 (the array does not hold them in order), or -1.
int DigitKey(int digit);

// The text that EntryKey(index) inserts; empty outside 0..29.
std::string_view EntryKeyText(int index);

// The name that Trig(index) inserts (0 sin, 1 cos, 2 tan), with "arc" in front
// or "h" behind when that modifier is pending, and one blank.
std::string TrigText(int index, bool arc, bool hyp);

// The keys that TenExpoKey ("10^") and AvoKey ("Avog") press in turn.
inline constexpr int kTenExpoKeys[] = {entry_key::One, entry_key::Zero, entry_key::Power};
// "6.022 E23"
inline constexpr int kAvogadroKeys[] = {entry_key::Six, entry_key::Point, entry_key::Zero,
                                        entry_key::Two, entry_key::Two,   entry_key::Exponent,
                                        entry_key::Two, entry_key::Three};

} // namespace tav
