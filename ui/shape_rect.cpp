// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shape_rect.h"

#include "ui/bevel.h"
#include "ui/colors.h"

#include <QPainter>
#include <QPainterPath>

namespace tav::ui {

// Keeps fill, border and corner settings and paints from them: each setter stores its value and
// calls update(), so the change shows at the next paintEvent. Square corners get one outline per
// border pixel, rounded ones a single antialiased stroke.
ShapeRect::ShapeRect(QWidget* parent) : QWidget(parent), border_(kBlack) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeRect::SetBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void ShapeRect::SetBorderWidth(int pixels) {
    borderWidth_ = qMax(0, pixels);
    update();
}

void ShapeRect::SetFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void ShapeRect::SetRounded(bool rounded) {
    rounded_ = rounded;
    update();
}

void ShapeRect::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!rounded_) {
        if (fill_.isValid()) painter.fillRect(rect(), fill_);
        QRect r = rect();
        // Each pass steps one pixel inwards and stops when nothing is left: a 10x4 widget with
        // width 5 gets outlines at 10x4 and 8x2, then 6x0 is empty.
        for (int i = 0; i < borderWidth_ && !r.isEmpty(); ++i) {
            DrawOutline(painter, r, border_);
            r.adjust(1, 1, -1, -1);
        }
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal half = borderWidth_ / 2.0;
    // A pen is centred on its path, so half its width is taken off each side to keep the stroke
    // inside the widget. Width 3 in 40x20 gives 37x17 and a radius of about 2.8.
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    const qreal radius = qMin(r.width(), r.height()) / 6.0;
    // Width 0 needs NoPen, because a QPen of width 0 still draws a one-pixel line.
    painter.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(r, radius, radius);
}

} // namespace tav::ui
