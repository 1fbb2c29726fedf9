// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a control draws as text, caught on its way to the paint engine and
// drawn again on its own at the screen's device pixel ratio, so that its ink
// is known even where the control clips it or another control covers it.
//
//   for (const DrawnText& t : DrawnTexts(*label))
//       EXPECT_TRUE(DevicePixels(*label, label->rect()).contains(t.inkBounds));
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace tav::testing {

// A glyph pixel counts as ink from this coverage on (of 255): fainter edge
// pixels of the anti-aliasing are not missed when they are cut.
inline constexpr int kInkCoverage = 64;

// Device pixels around a control: its own rectangle at the screen's device
// pixel ratio, with a margin so that ink outside the rectangle is seen too.
struct PixelFrame {
    qreal ratio = 1;
    int margin = 0; // device pixels on every side

    // A rectangle in the control's logical coordinates, in device pixels of
    // the frame (without the margin: the control's origin is 0, 0).
    QRect DevicePixels(const QRectF& logical) const;
};

struct DrawnText {
    QString text;
    QFont font;      // as drawn: family, pixel size, stretch
    QImage ink;      // Format_Alpha8: the control's size plus the frame's margin
    QRect inkBounds; // device pixels relative to the control's origin; empty for blanks
    QRect clip;      // what the painter let through, in the same pixels; null: no clip
};

PixelFrame FrameOf(const QWidget& widget);

// The texts `widget` itself draws (not its children), in the order it draws them.
std::vector<DrawnText> DrawnTexts(QWidget& widget);

// What `widget` itself paints (alpha > 0), in the pixel frame of `frame`
// (the same size as a DrawnText's ink image of `frame`).
QImage PaintedPixels(QWidget& widget, const QWidget& frame);

// Whether any ink pixel of `text` is painted in `painted`.
bool Overlaps(const DrawnText& text, const QImage& painted);

} // namespace tav::testing
