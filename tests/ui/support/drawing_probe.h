// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back a drawing area in tests: the colours of its pixels, the pixel
// that holds a user point, and the paint events it gets.
#pragma once

#include "ui/drawing_area.h"

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <cmath>

namespace tav::ui::testing {

// The number of pixels of the area's inside that have this colour.
inline int CountPixels(const DrawingArea& area, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < area.PixelHeight(); ++y)
        for (int x = 0; x < area.PixelWidth(); ++x)
            if (area.PixelColor(x, y).rgb() == rgb) ++n;
    return n;
}

// The pixel (column, row) of the inside that holds user point (x, y).
inline QPoint PixelOf(const DrawingArea& area, double x, double y) {
    const QPointF p = area.PixelPlace(x, y);
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

// Installed as an event filter: counts the paint events and keeps the
// rectangle of the last one.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRect last;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            last = static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }
};

} // namespace tav::ui::testing
