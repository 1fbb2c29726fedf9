// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/line_shape.h"

#include "ui/colors.h"
#include "ui/twips.h"

#include <QPainter>

namespace tav::ui {

LineShape::LineShape(QWidget* parent) : QWidget(parent), color_(kBlack) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineShape::SetTwips(double x1, double y1, double x2, double y2) {
    line_ = QLine(Twips(x1), Twips(y1), Twips(x2), Twips(y2));
    UpdateGeometry();
}

void LineShape::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void LineShape::SetDotted(bool dotted) {
    dotted_ = dotted;
    update();
}

void LineShape::UpdateGeometry() {
    // Pixel (x, y) of the line is the square from (x, y) to (x + 1, y + 1).
    const int left = qMin(line_.x1(), line_.x2());
    const int top = qMin(line_.y1(), line_.y2());
    setGeometry(left, top, qAbs(line_.dx()) + 1, qAbs(line_.dy()) + 1);
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPoint origin = geometry().topLeft();
    const QPoint a = line_.p1() - origin;
    const QPoint b = line_.p2() - origin;
    const bool straight = line_.dx() == 0 || line_.dy() == 0;
    if (straight) {
        // Pixel by pixel: exact ends, and dots of one pixel on, one off.
        const QPoint step(line_.dx() == 0 ? 0 : (line_.dx() > 0 ? 1 : -1),
                          line_.dy() == 0 ? 0 : (line_.dy() > 0 ? 1 : -1));
        const int count = qMax(qAbs(line_.dx()), qAbs(line_.dy())) + 1;
        QPoint p = a;
        for (int i = 0; i < count; ++i, p += step)
            if (!dotted_ || i % 2 == 0) painter.fillRect(QRect(p, QSize(1, 1)), color_);
        return;
    }
    // Aliased like the design's lines: a one-pixel pen sets exactly the
    // pixels from a to b.
    QPen pen(color_, 1, Qt::SolidLine, Qt::SquareCap);
    if (dotted_) pen.setDashPattern({1.0, 1.0}); // one on, one off
    painter.setPen(pen);
    painter.drawLine(a, b);
}

} // namespace tav::ui
