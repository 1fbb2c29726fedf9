// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The hidden two-key sequence of the list window that opens the maintenance
// window: AccessKey1, then AccessKey2 less than one second later.
//
// AccessKey1 is "#". AccessKey2 is "é" (U+00E9; byte 0xE9 of Windows-1252
// and 0x82 of code page 437, the upper half of either), typed with AltGr+E on
// the US-International and the UK keyboards, or with its own key on a French
// one. A dead key does not compose it here: the list window's controls take
// no text, so the platform's composing never starts.
//
// The clock is read in seconds since midnight, so "less than one second"
// also holds across midnight (23:59:59.6 to 00:00:00.2 is 0.6 s).
#pragma once

namespace tav::scheme {

inline constexpr char32_t AccessKey1 = U'#';
inline constexpr char32_t AccessKey2 = U'\u00E9';

// Whether `later` comes less than one second after `earlier`, both clock
// readings in seconds since midnight (a reading after midnight counts from
// the day before).
bool WithinOneSecond(double earlier, double later);

class HiddenSequence {
public:
    // A character typed at clock reading `now`: true when the maintenance
    // window is to open now.
    bool Typed(char32_t c, double now);
    // The maintenance window has been closed.
    void Closed() { AccessArmed = false; }

    bool Armed() const { return AccessArmed; }

private:
    bool AccessArmed = false;
    double AccessTime = 0;
};

} // namespace tav::scheme
