// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/hidden_sequence.h"

namespace tav::scheme {
namespace {

constexpr double kSecondsPerDay = 86400.0;

} // namespace

bool WithinOneSecond(double earlier, double later) {
    double elapsed = later - earlier;
    if (elapsed < 0) elapsed += kSecondsPerDay;
    return elapsed >= 0 && elapsed < 1.0;
}

bool HiddenSequence::Typed(char32_t c, double now) {
    if (c == AccessKey1) {
        AccessArmed = true;
        AccessTime = now;
        return false;
    }
    // A late AccessKey2 leaves the sequence armed: AccessKey1 starts a new second.
    return AccessArmed && c == AccessKey2 && WithinOneSecond(AccessTime, now);
}

} // namespace tav::scheme
