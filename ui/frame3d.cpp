// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame3d.h"

#include "ui/bevel.h"
#include "ui/colors.h"
#include "ui/text_fit.h"

#include <QPainter>

namespace tav::ui {

// Paints a frame as two shifted outlines, the top one interrupted where a caption stands. The
// setters store a value and ask for a repaint; paintEvent works out everything else anew from the
// font, the size and the enabled state, so no measurement is kept between paints.
Frame3D::Frame3D(QWidget* parent) : QWidget(parent), captionColor_(kBlack), back_(kLightGrey) {}

void Frame3D::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Frame3D::SetCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

void Frame3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    const QFontMetrics lineMetrics(font());
    // The top line runs through the middle of the caption: a line height of 14 puts it at 7.
    const int top = caption_.isEmpty() ? 0 : lineMetrics.height() / 2;

    // Etched: a grey line with a white one just below and right of it.
    const QRect outer(0, top, width() - 1, height() - top - 1);
    // White goes first, so that grey stays on top where the two cross; the missing pixel in width
    // and height leaves room for the shift.
    DrawOutline(painter, outer.translated(1, 1), kButtonHighlight);
    DrawOutline(painter, outer, kButtonShadow);

    if (caption_.isEmpty()) return;
    const QRect textRect(8, 0, width() - 16, lineMetrics.height());
    painter.setFont(FittedFont(font(), textRect.size(), Qt::AlignLeft | Qt::AlignTop, caption_));
    const QFontMetrics metrics = painter.fontMetrics();
    QRect bounds = metrics.boundingRect(textRect, Qt::AlignLeft | Qt::AlignTop, caption_);
    // The caption breaks the line.
    painter.fillRect(bounds.adjusted(-2, 0, 2, 0), back_);
    DrawCaption(painter, textRect, Qt::AlignLeft | Qt::AlignTop, caption_,
                isEnabled() ? captionColor_ : kGrey, CaptionEffect::None);
}

} // namespace tav::ui
