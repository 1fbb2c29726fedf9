// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation window: how a distributer profits from passing copies on.
#pragma once

#include "distributors/windows/scheme_window.h"

namespace tav::scheme {

class HowMakeMoney : public SchemeWindow {
    Q_OBJECT
public:
    explicit HowMakeMoney(QWidget* parent);

private:
    void ShowProfitExample();
};

} // namespace tav::scheme
