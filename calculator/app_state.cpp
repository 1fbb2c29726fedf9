// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/app_state.h"

#include "engine/engine.h"

namespace tav {

AppState& SharedState() {
    static AppState state;
    return state;
}

void ResetSharedState() {
    SharedState() = AppState{};
    ResetSharedEngine();
}

} // namespace tav
