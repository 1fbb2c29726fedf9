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
    Engine& engine = SharedEngine();
    engine.AngleMode = 0;
    engine.XValue = 0.0;
    engine.ErrFlag = false;
    engine.ErrCode = 0;
    engine.ErrMsg = {};
    engine.ErrPos = 0;
}

} // namespace tav
