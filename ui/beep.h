// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The system beep. Every beep is counted, so a test can see how many sounded:
//
//   ResetBeepCount();
//   ...code that beeps...
//   EXPECT_EQ(BeepCount(), 1);
#pragma once

#include "ui/scoped_value.h"

#include <functional>

namespace tav::ui {

void Beep();

int BeepCount();
void ResetBeepCount();

// While it lives, `hook` runs on every beep instead of the real sound (the
// count still goes up). Hooks nest: the innermost one runs.
class ScopedBeepHook {
public:
    explicit ScopedBeepHook(std::function<void()> hook);

private:
    ScopedValue<std::function<void()>> hook_;
};

} // namespace tav::ui
