// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome window of the scheme. Its "&OK" closes it and opens the list
// window.
#pragma once

#include "distributors/windows/scheme_window.h"

namespace tav::scheme {

inline constexpr const char* kSchemeName = "Money Chain";

class RegDescribe : public SchemeWindow {
    Q_OBJECT
public:
    explicit RegDescribe(QWidget* parent);

protected:
    // The window has no close box and no control menu: only "&OK" closes it.
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tav::scheme
