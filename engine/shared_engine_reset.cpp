// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of its own, so that a program that never resets the shared engine
// (the benchmark) does not link it.
#include "engine/engine.h"

namespace tav {

void ResetSharedEngine() {
    SharedEngine() = Engine();
}

} // namespace tav
