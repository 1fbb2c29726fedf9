// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/answer_display.h"

#include "ui/text_fit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tav {

namespace {

// Ans_Border draws one pixel on the display's edge; one more keeps the text
// off it.
constexpr int kOutlineClearance = 2;

} // namespace

AnswerDisplay::AnswerDisplay(QWidget* parent) : ui::DesignLabel(parent) {}

void AnswerDisplay::SetStripTop(int y) {
    stripTop_ = y;
    update();
}

void AnswerDisplay::paintEvent(QPaintEvent*) {
    const QString shown = text();
    if (shown.isEmpty()) return;
    const QRectF room(kOutlineClearance, 0, width() - qMax(indent(), 0) - kOutlineClearance,
                      height());
    const QFont drawn = ui::FittedFont(font(), room.size(), Qt::AlignRight, shown);
    const QFontMetricsF metrics(drawn);
    const qreal pixel = 1.0 / devicePixelRatioF();
    // On a whole device pixel, so that the row just above the strip stays
    // clear (the small addition keeps 28.999... from rounding down to 28).
    const qreal rows = std::floor((stripTop_ - pixel - metrics.descent()) / pixel + 1e-6);
    const qreal baseline = rows * pixel;
    const qreal needed = ui::LineWidthNeeded(drawn, Qt::AlignRight, shown);
    const qreal overhangLeft = needed - metrics.horizontalAdvance(shown);
    const qreal left = needed <= room.width() ? room.right() - metrics.horizontalAdvance(shown)
                                              : room.left() + overhangLeft;
    QPainter painter(this);
    painter.setFont(drawn);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(left, baseline), shown);
}

} // namespace tav
