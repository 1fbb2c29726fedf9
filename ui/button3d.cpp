// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/button3d.h"

#include "ui/access_key.h"
#include "ui/colors.h"
#include "ui/text_fit.h"

#include <QKeyEvent>
#include <QPainter>

namespace tav::ui {

namespace {
// Paints a push button by hand and adds its own handling of Enter and the access key. The setters
// store a value and request a repaint, and paintEvent() combines those values with Qt's down,
// checked, default, enabled and focus state. Painting works inwards, each step using the rectangle
// the last one left. These flags serve both the fitting and the drawing of the caption, so the two
// must stay the same.
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
}

Button3D::Button3D(QWidget* parent) : Button3D(QString(), parent) {}

Button3D::Button3D(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), captionColor_(kBlack) {
    // The design places every button itself; no style margins or minimums.
    setMinimumSize(0, 0);
    setAutoDefault(false);
}

void Button3D::SetCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

void Button3D::SetBevelWidth(int pixels) {
    // 0 becomes 1 and 10 becomes 3, so sizeHint() and paintEvent() can rely on the range.
    bevelWidth_ = qBound(1, pixels, 3);
    update();
}

void Button3D::SetCaptionEffect(CaptionEffect effect) {
    effect_ = effect;
    update();
}

QSize Button3D::sizeHint() const {
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    // At the initial bevel of 2 this is 2 * (2 + 2) = 8, so the hint is the caption plus 16 by 12
    // pixels. The extra 2 a side covers the outline and the default button's second ring.
    const int frame = 2 * (bevelWidth_ + 2);
    return QSize(caption.width() + frame + 8, caption.height() + frame + 4);
}

bool Button3D::event(QEvent* event) {
    if (ClickOnAccessKey(this, event)) return true;
    return QPushButton::event(event);
}

void Button3D::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // With auto-default off, QPushButton would click here only for the default button.
        // Returning with the event still accepted keeps the dialog from also clicking its default.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    const bool pressed = isDown() || isChecked();

    // Black outline without its corner pixels: the classic rounded look. The
    // corners stay unpainted, so the parent shows through.
    painter.fillRect(QRect(r.left() + 1, r.top(), r.width() - 2, 1), kBlack);
    painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 2, 1), kBlack);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), kBlack);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), kBlack);
    r.adjust(1, 1, -1, -1);
    if (isDefault()) {
        DrawOutline(painter, r, kBlack);
        r.adjust(1, 1, -1, -1);
    }
    painter.fillRect(r, kButtonFace);

    // Pressed: the face sinks; only a shadow at the top and left remains.
    const QRect inside = pressed ? DrawSunken(painter, r, bevelWidth_)
                                 : DrawBevel(painter, r, Bevel::Raised, bevelWidth_);

    // The caption sinks with the face, but the clip stays on the unshifted area, so moved text
    // cannot run over the frame.
    const QRect textRect = pressed ? inside.translated(1, 1) : inside;
    painter.setFont(FittedFont(font(), inside.size(), kCaptionFlags, text()));
    painter.setClipRect(inside);
    if (isEnabled())
        DrawCaption(painter, textRect, kCaptionFlags, text(), captionColor_, effect_);
    else
        DrawEtchedCaption(painter, textRect, kCaptionFlags, text());

    if (hasFocus()) {
        QRect bounds = painter.fontMetrics().boundingRect(textRect, kCaptionFlags, text());
        bounds = bounds.adjusted(-2, -1, 2, 1).intersected(inside.adjusted(1, 1, -1, -1));
        DrawFocusRect(painter, bounds);
    }
}

} // namespace tav::ui
