// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graph/single_fault_box.h"

namespace tav {

// Puts a forwarding lambda in the engine's notifier slot and restores the saved notifier on
// destruction. Nested boxes must end in reverse order, or an outdated notifier is put back.
SingleFaultBox::SingleFaultBox(Engine& engine)
    : engine_(engine), previous_(engine.GetFaultNotifier()) {
    engine_.SetFaultNotifier([this](std::string_view description) {
        if (told_) return;
        told_ = true;
        if (previous_) previous_(description);
    });
}

SingleFaultBox::~SingleFaultBox() {
    engine_.SetFaultNotifier(std::move(previous_));
}

} // namespace tav
