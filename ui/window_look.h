// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Small set-up steps that many windows and controls share.
#pragma once

#include <Qt>

class QColor;
class QWidget;

namespace tav::ui {

// A dialog with a fixed single border: title, system menu and close box only.
Qt::WindowFlags FixedDialogFlags();

// Paints the widget's whole background in one colour.
void FillBackground(QWidget* widget, const QColor& color);

} // namespace tav::ui
