// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_look.h"

#include <QPalette>
#include <QWidget>

namespace tav::ui {

// CustomizeWindowHint drops Qt's default title-bar buttons, so only those listed appear; the flags
// alone do not stop resizing.
Qt::WindowFlags FixedDialogFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void FillBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this, a child widget would not paint its own Window colour.
    widget->setAutoFillBackground(true);
}

} // namespace tav::ui
