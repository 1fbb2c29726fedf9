// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/design_label.h"

#include "ui/colors.h"
#include "ui/text_fit.h"
#include "ui/window_look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tav::ui {

DesignLabel::DesignLabel(QWidget* parent) : DesignLabel(QString(), parent) {}

DesignLabel::DesignLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The design's labels wrap their words within their width.
    setWordWrap(true);
    setMargin(0);
    setIndent(0);
    setText(caption);
    SetColors(kBlack, kLightGrey);
}

void DesignLabel::SetForeColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor DesignLabel::ForeColor() const {
    return palette().color(QPalette::WindowText);
}

void DesignLabel::SetBackColor(const QColor& color) {
    FillBackground(this, color);
}

QColor DesignLabel::BackColor() const {
    return palette().color(QPalette::Window);
}

void DesignLabel::SetColors(const QColor& fore, const QColor& back) {
    SetForeColor(fore);
    SetBackColor(back);
}

void DesignLabel::SetTransparent(bool transparent) {
    setAutoFillBackground(!transparent);
}

void DesignLabel::SetHorizontalAlignment(Qt::Alignment horizontal) {
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void DesignLabel::SetAccessKeyBuddy(QWidget* buddy) {
    // QLabel turns "&" into an access key only while it has a buddy.
    setBuddy(buddy);
}

QFont DesignLabel::DrawnFont() const {
    return FittedFont(font(), TextRect().size(), TextFlags(), text());
}

QRect DesignLabel::TextRect() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int in = qMax(indent(), 0);
    const Qt::Alignment a = alignment();
    if (a & Qt::AlignLeft) r.setLeft(r.left() + in);
    if (a & Qt::AlignRight) r.setRight(r.right() - in);
    if (a & Qt::AlignTop) r.setTop(r.top() + in);
    if (a & Qt::AlignBottom) r.setBottom(r.bottom() - in);
    return r;
}

int DesignLabel::TextFlags() const {
    int flags = static_cast<int>(alignment());
    if (wordWrap()) flags |= Qt::TextWordWrap;
    if (buddy()) flags |= Qt::TextShowMnemonic;
    return flags;
}

int DesignLabel::TextLift(const QFont& font, const QRect& box) const {
    if (text().isEmpty() || !(alignment() & Qt::AlignTop) || text().contains(QLatin1Char('\n')))
        return 0;
    // Only a caption that is one line: wrapped lines keep their places.
    if (LineWidthNeeded(font, TextFlags(), text()) > box.width()) return 0;
    const QFontMetricsF metrics(font);
    // The glyphs' outlines: the glyph boxes of tightBoundingRect() are
    // rounded outwards, by several pixels for a "~".
    QPainterPath outlines;
    outlines.addText(QPointF(0, 0), font, text());
    const QRectF ink = outlines.boundingRect();
    const qreal below = metrics.ascent() + ink.bottom() - box.height();
    if (below <= 0) return 0;
    const qreal above = metrics.ascent() + ink.top(); // room over the tallest glyph
    return std::max(
        0, std::min(static_cast<int>(std::ceil(below)), static_cast<int>(std::floor(above))));
}

void DesignLabel::paintEvent(QPaintEvent* event) {
    const QRect box = TextRect();
    const QFont drawn = DrawnFont();
    const int lift = TextLift(drawn, box);
    if (lift == 0 && drawn == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(drawn);
    // The text is laid out from the top of the rectangle and clipped to it:
    // the top moves up, the bottom stays.
    style()->drawItemText(&painter, box.adjusted(0, -lift, 0, 0), TextFlags(), palette(),
                          isEnabled(), text(), foregroundRole());
}

} // namespace tav::ui
