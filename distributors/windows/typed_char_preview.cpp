// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "distributors/windows/typed_char_preview.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace tav::scheme {

// Filters the events of the whole application down to those reaching the focus widget of one
// window, then passes their text to the handler. No event is ever consumed, so the controls work
// as if the filter were absent.
TypedCharPreview::TypedCharPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TypedCharPreview::~TypedCharPreview() {
    // The application object may already be gone when the window is destroyed late, and then there
    // is no filter to remove.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool TypedCharPreview::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::InputMethod) return false;
    if (!window_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    QWidget* first = window_->focusWidget() ? window_->focusWidget() : window_.data();
    if (widget != first) return false;
    if (type == QEvent::KeyPress)
        Report(static_cast<QKeyEvent*>(event)->text());
    else
        Report(static_cast<QInputMethodEvent*>(event)->commitString());
    return false; // the character goes on to the control as usual
}

void TypedCharPreview::Report(const QString& text) {
    // Working in whole code points keeps a surrogate pair together as one call. A key without
    // text, such as an arrow, makes no call.
    for (const char32_t c : text.toUcs4())
        handler_(c);
}

} // namespace tav::scheme
