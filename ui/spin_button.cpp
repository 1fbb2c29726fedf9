// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spin_button.h"

#include "ui/bevel.h"
#include "ui/colors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tav::ui {

// Turns a held mouse button or the arrow keys into up() and down() signals. A press records the
// arrow in pressed_, starts the single-shot timer and fires once; each timeout runs Repeat, which
// fires while the pointer is on the arrow and starts the timer again. Release, disabling and
// hiding end the hold through Stop. Painting reads the same pressed_ and pointerInside_ to show
// the arrow sunk.
SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    // Tab reaches it; a click does not take the focus away from a range box.
    setFocusPolicy(Qt::TabFocus);
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, &SpinButton::Repeat);
}

QRect SpinButton::ArrowRect(Arrow arrow) const {
    const int half = height() / 2;
    if (arrow == Arrow::Up) return QRect(0, 0, width(), half);
    // The lower half takes the odd row: a height of 21 gives 10 rows to Up and 11 to Down.
    if (arrow == Arrow::Down) return QRect(0, half, width(), height() - half);
    return {};
}

QSize SpinButton::sizeHint() const {
    return QSize(13, 21);
}

void SpinButton::Fire(Arrow arrow) {
    if (arrow == Arrow::Up)
        emit up();
    else if (arrow == Arrow::Down)
        emit down();
}

bool SpinButton::PointerOnPressedArrow() const {
    return pointerInside_ && pressed_ != Arrow::None;
}

void SpinButton::Repeat() {
    if (pressed_ == Arrow::None) return;
    // A window that the action opened takes the input: no more repeats.
    QWidget* modal = QApplication::activeModalWidget();
    // A spin button that sits in the modal window itself keeps repeating.
    if (modal && modal != window()) {
        Stop();
        return;
    }
    // With the pointer off the arrow nothing fires, but the timer keeps running, so coming back
    // resumes without a new initial delay.
    if (PointerOnPressedArrow()) Fire(pressed_);
    // Tested again because a slot may have disabled or hidden this widget, and so called Stop,
    // during Fire.
    if (pressed_ != Arrow::None) repeat_.start(repeatInterval_);
}

void SpinButton::Stop() {
    repeat_.stop();
    pressed_ = Arrow::None;
    update();
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    pressed_ = ArrowRect(Arrow::Up).contains(at) ? Arrow::Up : Arrow::Down;
    pointerInside_ = true;
    update();
    // Started before Fire, because a slot may open a modal dialog and not return until it closes.
    // The timeout then arrives while the dialog is open, and Repeat ends the hold.
    repeat_.start(initialDelay_);
    Fire(pressed_);
}

void SpinButton::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == Arrow::None) return;
    const bool inside = ArrowRect(pressed_).contains(event->position().toPoint());
    if (inside != pointerInside_) {
        pointerInside_ = inside;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Stop();
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    // Keys leave pressed_ alone, so the arrow is not drawn sunk and the timer is not used; a held
    // key repeats through the keyboard's own auto-repeat.
    if (event->key() == Qt::Key_Up)
        Fire(Arrow::Up);
    else if (event->key() == Qt::Key_Down)
        Fire(Arrow::Down);
    else
        QWidget::keyPressEvent(event);
}

void SpinButton::changeEvent(QEvent* event) {
    // A disabled widget gets no mouse release, so the hold has to end here.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) Stop();
    QWidget::changeEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event) {
    Stop();
    QWidget::hideEvent(event);
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QRect r = ArrowRect(arrow);
        const bool sunk = pressed_ == arrow && pointerInside_;
        DrawOutline(painter, r, kBlack);
        r.adjust(1, 1, -1, -1);
        painter.fillRect(r, kButtonFace);
        if (sunk)
            DrawSunken(painter, r, 1);
        else
            DrawBevel(painter, r, Bevel::Raised, 1, kButtonHighlight, kButtonShadow);
        // A solid triangle, 2n - 1 pixels wide and n rows high.
        const int n = qMax(1, qMin((r.width() - 2) / 2, (r.height() - 2) / 2));
        const QColor ink = isEnabled() ? kBlack : kButtonShadow;
        const int cx = r.left() + r.width() / 2 + (sunk ? 1 : 0);
        const int top = r.top() + (r.height() - n) / 2 + (sunk ? 1 : 0);
        for (int row = 0; row < n; ++row) {
            // Up widens row by row and Down narrows. At the 13x21 size hint n is 3, so Up has rows
            // of 1, 3 and 5 pixels and Down 5, 3 and 1.
            const int halfWidth = arrow == Arrow::Up ? row : n - 1 - row;
            painter.fillRect(QRect(cx - halfWidth, top + row, 2 * halfWidth + 1, 1), ink);
        }
    }
    if (hasFocus()) DrawFocusRect(painter, rect().adjusted(2, 2, -2, -2));
}

} // namespace tav::ui
