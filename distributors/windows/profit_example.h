// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The example window: a worked example of the chain, with its tree drawing.
#pragma once

#include "distributors/windows/scheme_window.h"

namespace tav::scheme {

class ProfitExample : public SchemeWindow {
    Q_OBJECT
public:
    explicit ProfitExample(QWidget* parent);
};

} // namespace tav::scheme
