// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/beep.h"

#include <QApplication>

#include <utility>

namespace tav::ui {

namespace {
// Counts every beep, then sends it to the one current hook or, when that is empty, to
// QApplication::beep.
int beeps = 0;

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void Beep() {
    // Counted first, so a hook that reads BeepCount() finds its own beep included.
    ++beeps;
    if (Hook())
        Hook()();
    else
        QApplication::beep();
}

int BeepCount() {
    return beeps;
}

void ResetBeepCount() {
    beeps = 0;
}

ScopedBeepHook::ScopedBeepHook(std::function<void()> hook) : hook_(Hook(), std::move(hook)) {}

} // namespace tav::ui
