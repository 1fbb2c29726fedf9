// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windows/drawn_text.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

#include <cmath>
#include <optional>

namespace tav::testing {

namespace {

// Finds out which texts a control draws and which pixels they take. DrawnTexts renders the control
// to a device whose paint engine only records text items, then draws each item again, alone, on a
// transparent image; PaintedPixels renders a whole control into an image of the same kind. Such
// images are in device pixels with a margin around the control, so that ink beyond its edges is
// kept. Images made for the same frame control match pixel for pixel, which Overlaps relies on.
constexpr int kMarginLogical = 40;

// pen is in the coordinates before transform, so the two belong together when the text is drawn
// again; clip is already mapped and is unset when the painter did not clip.
struct CaughtText {
    QString text;
    QFont font;
    QPointF pen;
    QTransform transform;
    std::optional<QRectF> clip; // in the control's coordinates
};

// Keeps the text items and draws nothing.
class TextCatcher : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating missing ones, which could turn a call
    // into others before it gets here.
    TextCatcher() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& pen, const QTextItem& item) override {
        // Every attribute as the item has it: a painter would otherwise fill
        // the ones the item's font leaves unset from its own default font.
        QFont font = item.font();
        font.setResolveMask(QFont::AllPropertiesResolved);
        std::optional<QRectF> clip;
        // clipBoundingRect() is in the painter's logical coordinates, hence the mapping. It is a
        // bounding box: a clip of another shape is kept as the rectangle around it.
        if (painter()->hasClipping())
            clip = painter()->transform().mapRect(painter()->clipBoundingRect());
        texts.push_back({item.text(), font, pen, painter()->transform(), clip});
    }

    std::vector<CaughtText> texts;
};

class CatchingDevice : public QPaintDevice {
public:
    explicit CatchingDevice(QSize size) : size_(size) {}

    QPaintEngine* paintEngine() const override { return &catcher; }

    // paintEngine() is const but has to return a pointer through which the painter changes the
    // engine.
    mutable TextCatcher catcher;

protected:
    // A ratio of 1 at 96 dpi keeps recorded coordinates in the control's logical pixels; the real
    // ratio comes in only when the text is drawn again.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // 254 / 960 is 25.4 mm per 96 pixels in whole numbers. Multiplying first keeps the
        // precision: 96 * 254 / 960 gives 25.
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        }
        return 0;
    }

private:
    QSize size_;
};

// Rounds up so that a partly covered last pixel has room: 101 logical pixels at ratio 1.25 are
// 126.25, so 127, plus two margins of 50 make 227. The image must start transparent, because alpha
// alone tells what was painted.
QImage EmptyFrameImage(const QWidget& widget, const PixelFrame& frame) {
    const QSize size(static_cast<int>(std::ceil(widget.width() * frame.ratio)) + 2 * frame.margin,
                     static_cast<int>(std::ceil(widget.height() * frame.ratio)) + 2 * frame.margin);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The painter of a frame image, with the control's logical coordinates.
void ToControlCoordinates(QPainter& painter, const PixelFrame& frame) {
    // Translating before scaling keeps the margin in device pixels; the other way round it would
    // be multiplied by the ratio.
    painter.translate(frame.margin, frame.margin);
    painter.scale(frame.ratio, frame.ratio);
}

// Drops the colour and keeps the coverage, so white paint counts as much as black.
QImage Alpha(const QImage& image) {
    return image.convertToFormat(QImage::Format_Alpha8);
}

// The result is relative to the control's corner, not the image's: with a margin of 40, ink in
// image column 35 gives -5. Pixels fainter than kInkCoverage do not count.
QRect InkBounds(const QImage& alpha, const PixelFrame& frame) {
    int left = alpha.width(), top = alpha.height(), right = -1, bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (row[x] < kInkCoverage) continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // right stays -1 when no pixel was dark enough; the empty rectangle stands for no ink.
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-frame.margin, -frame.margin);
}

} // namespace

// A centre on the left or top edge counts, one on the right or bottom edge does not, so adjoining
// rectangles share no pixel. At ratio 1.25, 10 to 20 becomes 12.5 to 25, which takes pixels 12 to
// 24.
QRect PixelFrame::DevicePixels(const QRectF& logical) const {
    // The pixels whose centres lie inside the rectangle.
    const int left = static_cast<int>(std::ceil(logical.left() * ratio - 0.5));
    const int top = static_cast<int>(std::ceil(logical.top() * ratio - 0.5));
    const int right = static_cast<int>(std::ceil(logical.right() * ratio - 0.5));
    const int bottom = static_cast<int>(std::ceil(logical.bottom() * ratio - 0.5));
    return QRect(left, top, right - left, bottom - top);
}

PixelFrame FrameOf(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    return {ratio, static_cast<int>(std::ceil(kMarginLogical * ratio))};
}

std::vector<DrawnText> DrawnTexts(QWidget& widget) {
    CatchingDevice device(widget.size());
    // Without render flags the children are left out: only the control's own painting is caught.
    widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const PixelFrame frame = FrameOf(widget);
    std::vector<DrawnText> drawn;
    for (const CaughtText& caught : device.catcher.texts) {
        QImage image = EmptyFrameImage(widget, frame);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            ToControlCoordinates(painter, frame);
            // True combines the caught transform with the frame's; replacing it would lose margin
            // and ratio.
            painter.setTransform(caught.transform, true);
            painter.setFont(caught.font);
            painter.setPen(Qt::black);
            painter.drawText(caught.pen, caught.text);
        }
        QImage alpha = Alpha(image);
        const QRect bounds = InkBounds(alpha, frame);
        // The clip is reported beside the ink and not applied to it, so the ink also has what the
        // control cuts off.
        const QRect clip = caught.clip ? frame.DevicePixels(*caught.clip) : QRect();
        drawn.push_back({caught.text, caught.font, std::move(alpha), bounds, clip});
    }
    return drawn;
}

QImage PaintedPixels(QWidget& widget, const QWidget& frameWidget) {
    const PixelFrame frame = FrameOf(frameWidget);
    QImage image = EmptyFrameImage(frameWidget, frame);
    {
        QPainter painter(&image);
        ToControlCoordinates(painter, frame);
        // Both corners are mapped to the frame control's window, so neither control has to contain
        // the other, but both must be in that window. Corners at (30, 50) and (20, 10) give a
        // shift of (10, 40) logical pixels.
        painter.translate(widget.mapTo(frameWidget.window(), QPoint()) -
                          frameWidget.mapTo(frameWidget.window(), QPoint()));
        widget.render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    return Alpha(image);
}

// Both images must come from the same frame control, since rows and columns are paired by index.
// The text needs kInkCoverage to count, while the faintest paint of the other control is enough.
bool Overlaps(const DrawnText& text, const QImage& painted) {
    for (int y = 0; y < text.ink.height(); ++y) {
        const uchar* ink = text.ink.constScanLine(y);
        const uchar* over = painted.constScanLine(y);
        for (int x = 0; x < text.ink.width(); ++x)
            if (ink[x] >= kInkCoverage && over[x] > 0) return true;
    }
    return false;
}

} // namespace tav::testing
