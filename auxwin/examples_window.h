// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The examples window "Examples": a fixed table of sample expressions with
// the results the calculator shows for them in degree mode. The rows are
// fixed texts; nothing is evaluated. "&Close" destroys the window.
#pragma once

#include <QDialog>

namespace tav {

class ExamplesWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExamplesWindow(QWidget* parent = nullptr);
};

// The calculator's Help ▸ "&Examples": creates the window, shows it modally
// and destroys it when it closes.
void ShowExamples(QWidget* parent);

} // namespace tav
