// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graph/range_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace tav {

// Turns Enter, Esc and a lost focus into signals. The keys are accepted here and kept from the
// base class, while a focus change goes through the base class first, so listeners of left() run
// after the line edit's own handling.
RangeBox::RangeBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void RangeBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        emit applyPressed();
        return;
    default: QLineEdit::keyPressEvent(event);
    }
}

void RangeBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    emit left();
}

} // namespace tav
