// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panel3d.h"

#include "ui/colors.h"
#include "ui/text_fit.h"

#include <QPainter>

namespace tav::ui {

// Starts as a light grey panel with a black caption; the other defaults stand beside the fields in
// the class. Each setter stores its value and calls update(), so several changes in a row can
// share one repaint.
Panel3D::Panel3D(QWidget* parent) : QWidget(parent), back_(kLightGrey), captionColor_(kBlack) {}

void Panel3D::SetBevelOuter(Bevel bevel) {
    outer_ = bevel;
    update();
}

void Panel3D::SetBevelWidth(int pixels) {
    // A negative width counts as 0, so InnerRect() never reaches outside the widget.
    bevelWidth_ = qMax(0, pixels);
    update();
}

void Panel3D::SetOutline(bool on) {
    outline_ = on;
    update();
}

void Panel3D::SetBackColor(const QColor& color) {
    back_ = color;
    update();
}

void Panel3D::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel3D::SetCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

void Panel3D::SetCaptionAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Panel3D::SetCaptionEffect(CaptionEffect effect) {
    effect_ = effect;
    update();
}

// Outline first, then bevel, in the order paintEvent() draws them: with an outline and a bevel of
// 2, a panel of 100 by 40 leaves 94 by 34.
QRect Panel3D::InnerRect() const {
    QRect r = rect();
    if (outline_) r.adjust(1, 1, -1, -1);
    if (outer_ != Bevel::None) r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    return r;
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    painter.fillRect(r, back_);
    if (outline_) {
        DrawOutline(painter, r, kBlack);
        r.adjust(1, 1, -1, -1);
    }
    r = DrawBevel(painter, r, outer_, bevelWidth_);
    if (caption_.isEmpty()) return;
    // Set only after the bevel is drawn, so that a long caption cannot paint over it.
    painter.setClipRect(r);
    // A little air between the bevel and a caption that touches an edge.
    const QRect text = r.adjusted(1, 0, -1, 0);
    painter.setFont(FittedFont(font(), text.size(), static_cast<int>(alignment_), caption_));
    DrawCaption(painter, text, static_cast<int>(alignment_), caption_,
                isEnabled() ? captionColor_ : kGrey, effect_);
}

} // namespace tav::ui
