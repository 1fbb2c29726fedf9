// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// While it lives, the engine's fault notifier passes on only the first
// run-time fault (code 19) and keeps quiet about the rest; the notifier in
// place before is put back afterwards. A plot evaluates its expression once
// per sample, and an expression such as 0^x faults at every sample left of 0:
// the user is told once per plot instead of once per sample.
#pragma once

#include "engine/engine.h"

namespace tav {

class SingleFaultBox {
public:
    explicit SingleFaultBox(Engine& engine);
    ~SingleFaultBox();
    SingleFaultBox(const SingleFaultBox&) = delete;
    SingleFaultBox& operator=(const SingleFaultBox&) = delete;

private:
    Engine& engine_;
    FaultNotifier previous_;
    bool told_ = false;
};

} // namespace tav
