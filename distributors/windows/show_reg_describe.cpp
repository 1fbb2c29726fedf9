// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/show_reg_describe.h"

#include "distributors/windows/reg_describe.h"
#include "distributors/windows/reg_menu.h"
#include "ui/modal.h"

#include <QPointer>

namespace tav::scheme {

void ShowRegDescribe(QWidget* parent) {
    QPointer<RegDescribe> welcome = new RegDescribe(parent);
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    // The welcome window is closed before the list window opens.
    const int result = ui::ExecModal(welcome);
    if (result == QDialog::Accepted) ShowRegMenu(parent);
}

} // namespace tav::scheme
