// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/bevel.h"

#include <QPainter>

namespace tav::ui {

// Paints the edges, captions and focus marks of the controls with one-pixel fills and shifted
// copies of text. The functions keep no state between calls, and those that change the painter's
// pen or render hints save and restore it. DrawBevel and DrawSunken return the rectangle left
// inside, so that a caller can go on painting there.
QRect DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width, QColor highlight,
                QColor shadow) {
    if (bevel == Bevel::None || width <= 0) return rect;
    const QColor topLeft = bevel == Bevel::Raised ? highlight : shadow;
    const QColor bottomRight = bevel == Bevel::Raised ? shadow : highlight;
    QRect r = rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Stops early once the rings have used up the rectangle: a 4 by 4 one with width 3 gets two
    // rings (4, then 2 pixels wide), and the returned rectangle is empty.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        // fillRect keeps the corners exact: top and left rows first, then the
        // bottom and right rows, which take the far corner pixels.
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        // Starting one pixel in leaves the bottom-left corner, and on the next line the top-right
        // one, in the top-left colour.
        painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
    painter.restore();
    return r;
}

QRect DrawSunken(QPainter& painter, const QRect& rect, int width) {
    for (int i = 0; i < width; ++i) {
        painter.fillRect(QRect(rect.left(), rect.top() + i, rect.width(), 1), kButtonShadow);
        painter.fillRect(QRect(rect.left() + i, rect.top(), 1, rect.height()), kButtonShadow);
    }
    // All four sides shrink though only two are painted: 20 by 10 with width 2 leaves 16 by 6, the
    // same as after a bevel of that width.
    return rect.adjusted(width, width, -width, -width);
}

void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color) {
    if (rect.isEmpty()) return;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

void DrawCaption(QPainter& painter, const QRect& rect, int flags, const QString& text,
                 const QColor& color, CaptionEffect effect) {
    const QColor light = kButtonHighlight;
    const QColor dark = kButtonShadow;
    painter.save();
    auto at = [&](int dx, int dy, const QColor& c) {
        painter.setPen(c);
        painter.drawText(rect.translated(dx, dy), flags, text);
    };
    // The shading goes down before the text, which then covers it where they overlap; drawn later,
    // it would cut into the letters.
    switch (effect) {
    case CaptionEffect::None: break;
    case CaptionEffect::RaisedLight: at(-1, -1, light); break;
    case CaptionEffect::RaisedHeavy:
        at(-1, -1, light);
        at(1, 1, dark);
        break;
    case CaptionEffect::InsetLight: at(1, 1, light); break;
    case CaptionEffect::InsetHeavy:
        at(-1, -1, dark);
        at(1, 1, light);
        break;
    }
    at(0, 0, color);
    painter.restore();
}

void DrawEtchedCaption(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    painter.save();
    // The light copy comes first, so that the grey text lies on top of it.
    painter.setPen(kButtonHighlight);
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(kButtonShadow);
    painter.drawText(rect, flags, text);
    painter.restore();
}

void DrawFocusRect(QPainter& painter, const QRect& rect, const QColor& color) {
    // From two pixels each way, opposite edges are separate lines, so no dot is painted twice.
    if (rect.width() < 2 || rect.height() < 2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int x0 = rect.left(), y0 = rect.top(), x1 = rect.right(), y1 = rect.bottom();
    // One pixel on, one off in a checkerboard parity, so the corners meet.
    auto dot = [&](int x, int y) {
        // Parity counts from the rectangle's own corner, so the pattern moves with it. At 5 by 4
        // pixels the top row has dots at 0, 2 and 4, the bottom row at 1 and 3.
        if (((x - x0) + (y - y0)) % 2 == 0) painter.fillRect(QRect(x, y, 1, 1), color);
    };
    for (int x = x0; x <= x1; ++x) {
        dot(x, y0);
        dot(x, y1);
    }
    // The rows above already cover the corners, so the sides leave out both ends.
    for (int y = y0 + 1; y < y1; ++y) {
        dot(x0, y);
        dot(x1, y);
    }
    painter.restore();
}

} // namespace tav::ui
