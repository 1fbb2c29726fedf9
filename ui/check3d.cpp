// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/check3d.h"

#include "ui/access_key.h"
#include "ui/bevel.h"
#include "ui/colors.h"
#include "ui/text_fit.h"

#include <QPainter>

namespace tav::ui {

namespace {
// Draws a check box with its caption, while QAbstractButton keeps the checked state and handles
// the mouse and the Space key. The box size and gap are shared by sizeHint(), BoxRect() and
// paintEvent(), so changing them moves the caption as well. The tick has a fixed size that does
// not follow the box.
constexpr int kBox = 13;
constexpr int kGap = 5;
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;

void DrawCheckMark(QPainter& painter, const QPoint& origin) {
    // The 7 x 7 tick of the classic check box, three pixels thick.
    for (int i = 0; i < 7; ++i) {
        const int x = origin.x() + i;
        // The column tops run 2, 3, 4, 3, 2, 1, 0. At three pixels each, the lowest column ends in
        // row 4 + 2 = 6, which gives the seven rows.
        const int y = origin.y() + (i < 3 ? 2 + i : 6 - i);
        painter.fillRect(QRect(x, y, 1, 3), kBlack);
    }
}
} // namespace

Check3D::Check3D(QWidget* parent) : Check3D(QString(), parent) {}

Check3D::Check3D(const QString& caption, QWidget* parent)
    : QAbstractButton(parent), captionColor_(kBlack) {
    // Without this a click would not toggle the box and setChecked() would have no effect.
    setCheckable(true);
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

QRect Check3D::BoxRect() const {
    // A height of 25 gives a top of (25 - 13) / 2 = 6, with 6 rows left below.
    return QRect(0, (height() - kBox) / 2, kBox, kBox);
}

QSize Check3D::sizeHint() const {
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return QSize(kBox + kGap + caption.width() + 4, qMax(kBox, caption.height()) + 4);
}

bool Check3D::event(QEvent* event) {
    if (ClickOnAccessKey(this, event)) return true;
    return QAbstractButton::event(event);
}

void Check3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);

    // Sunken box: grey then black at the top and left, white then light grey
    // at the bottom and right.
    QRect box = BoxRect();
    box = DrawBevel(painter, box, Bevel::Inset, 1, kButtonHighlight, kButtonShadow);
    // Drawn inside the rectangle the first bevel returned, so the order of the two calls decides
    // which ring is outermost.
    box = DrawBevel(painter, box, Bevel::Inset, 1, kButtonFace, kBlack);
    painter.fillRect(box, isDown() || !isEnabled() ? kButtonFace : kWhite);
    // Two one-pixel rings leave 9 x 9 of the 13 x 13 box, so an offset of 1 centres the 7 x 7
    // tick.
    if (isChecked()) DrawCheckMark(painter, box.topLeft() + QPoint(1, 1));

    const QRect textRect(kBox + kGap, 0, width() - kBox - kGap, height());
    painter.setFont(FittedFont(font(), textRect.size(), kCaptionFlags, text()));
    if (isEnabled())
        DrawCaption(painter, textRect, kCaptionFlags, text(), captionColor_, CaptionEffect::None);
    else
        DrawEtchedCaption(painter, textRect, kCaptionFlags, text());
    if (hasFocus()) {
        QRect bounds = painter.fontMetrics().boundingRect(textRect, kCaptionFlags, text());
        DrawFocusRect(painter, bounds.adjusted(-2, -1, 1, 1).intersected(rect()));
    }
}

} // namespace tav::ui
