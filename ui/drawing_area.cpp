// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing_area.h"

#include "ui/bevel.h"
#include "ui/colors.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace tav::ui {

namespace {

constexpr int kBorder = 1;

// Clips the segment a-b to the box; false if nothing is left. Each clipped
// end is set exactly on the edge it crosses, so a horizontal or vertical line
// with far-away ends keeps its row or column exactly.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box) {
    // One bit for each edge passed: left 1, right 2, top 4, bottom 8, so a point above and to the
    // left gives 5. A point on an edge counts as inside.
    auto outcode = [&](const QPointF& p) {
        return (p.x() < box.left() ? 1 : 0) | (p.x() > box.right() ? 2 : 0) |
               (p.y() < box.top() ? 4 : 0) | (p.y() > box.bottom() ? 8 : 0);
    };
    // Each round moves one outside end to one edge; the bound stops rounding from looping for
    // ever. For a box from -1 to 11 both ways, (-11, 5) to (9, 25) has codes 1 and 8; the first
    // end moves to (-1, 15), now code 8 as well, and the segment is rejected.
    for (int step = 0; step < 8; ++step) {
        const int ca = outcode(a), cb = outcode(b);
        if ((ca | cb) == 0) return true;
        if ((ca & cb) != 0) return false;
        QPointF& p = ca != 0 ? a : b;
        const QPointF& q = ca != 0 ? b : a;
        const int c = ca != 0 ? ca : cb;
        // No division by zero: the codes share no bit, so q is not beyond the edge that p is
        // beyond and differs from p in that coordinate.
        if (c & 1)
            p = QPointF(box.left(),
                        p.y() + (q.y() - p.y()) * (box.left() - p.x()) / (q.x() - p.x()));
        else if (c & 2)
            p = QPointF(box.right(),
                        p.y() + (q.y() - p.y()) * (box.right() - p.x()) / (q.x() - p.x()));
        else if (c & 4)
            p = QPointF(p.x() + (q.x() - p.x()) * (box.top() - p.y()) / (q.y() - p.y()), box.top());
        else
            p = QPointF(p.x() + (q.x() - p.x()) * (box.bottom() - p.y()) / (q.y() - p.y()),
                        box.bottom());
    }
    return outcode(a) == 0 && outcode(b) == 0;
}

// NaN fails the comparisons in outcode() and would pass as inside, and its cast to int would be
// undefined.
bool Finite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent), back_(kWhite) {
    // The border and the image cover every pixel: no background to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

QSize DrawingArea::sizeHint() const {
    return QSize(501, 311);
}

void DrawingArea::SetBackColor(const QColor& color) {
    back_ = color;
    Clear();
}

bool DrawingArea::SetScale(float left, float top, float width, float height) {
    // UserToPixel() divides by both spans, so zero is refused and the old scale stays. Negative
    // spans are allowed and flip the axis.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) ||
        !std::isfinite(height) || width == 0 || height == 0)
        return false;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    return true;
}

float DrawingArea::ScaleWidth() const {
    return HasUserScale() ? width_ : static_cast<float>(PixelWidth());
}

float DrawingArea::ScaleHeight() const {
    return HasUserScale() ? height_ : static_cast<float>(PixelHeight());
}

int DrawingArea::PixelWidth() const {
    return qMax(0, width() - 2 * kBorder);
}

int DrawingArea::PixelHeight() const {
    return qMax(0, height() - 2 * kBorder);
}

QRect DrawingArea::InsideRect() const {
    return QRect(kBorder, kBorder, PixelWidth(), PixelHeight());
}

QPointF DrawingArea::PixelPlace(double x, double y) const {
    if (!HasUserScale()) return QPointF(x, y);
    // The offset from the edge first, and the product before the quotient:
    // the right edge, left + width, then lands on PixelWidth() exactly (the
    // factor alone, PixelWidth() / width, is rounded and would leave it just
    // inside).
    return QPointF((x - static_cast<double>(left_)) * PixelWidth() / static_cast<double>(width_),
                   (y - static_cast<double>(top_)) * PixelHeight() / static_cast<double>(height_));
}

void DrawingArea::EnsureImage() const {
    const qreal dpr = devicePixelRatioF();
    // Rounded up so that a fractional ratio still covers the last cell: 499 at 1.25 is 623.75, so
    // 624.
    const QSize device(static_cast<int>(std::ceil(PixelWidth() * dpr)),
                       static_cast<int>(std::ceil(PixelHeight() * dpr)));
    if (!image_.isNull() && image_.size() == device && image_.devicePixelRatio() == dpr) return;
    QImage fresh(device, QImage::Format_RGB32);
    fresh.fill(back_);
    fresh.setDevicePixelRatio(dpr);
    if (!image_.isNull() && !device.isEmpty()) {
        // A new size or screen keeps what was drawn, at its logical place.
        QPainter painter(&fresh);
        painter.drawImage(QPointF(0, 0), image_);
    }
    image_ = fresh;
}

const QImage& DrawingArea::Image() const {
    EnsureImage();
    return image_;
}

QColor DrawingArea::PixelColor(int x, int y) const {
    EnsureImage();
    const qreal dpr = image_.devicePixelRatio();
    return QColor(
        image_.pixel(static_cast<int>(std::floor(x * dpr)), static_cast<int>(std::floor(y * dpr))));
}

QRect DrawingArea::FillCell(int x, int y, QRgb rgb) {
    const qreal dpr = image_.devicePixelRatio();
    if (dpr == 1.0) {
        reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
        return QRect(x, y, 1, 1);
    }
    // The same square for every logical pixel, from the device pixel where
    // it begins; where a logical pixel is 1.25 device pixels, the squares of
    // neighbours overlap rather than leave a gap.
    const int side = static_cast<int>(std::ceil(dpr - 1e-9));
    const int x0 = static_cast<int>(std::floor(x * dpr));
    const int y0 = static_cast<int>(std::floor(y * dpr));
    const int x1 = std::min(image_.width(), x0 + side);
    const int y1 = std::min(image_.height(), y0 + side);
    for (int row = y0; row < y1; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        for (int col = x0; col < x1; ++col)
            line[col] = rgb;
    }
    // The logical pixels that show a part of the square.
    const int lastX = static_cast<int>(std::ceil(x1 / dpr)) - 1;
    const int lastY = static_cast<int>(std::ceil(y1 / dpr)) - 1;
    return QRect(QPoint(x, y),
                 QPoint(std::min(lastX, PixelWidth() - 1), std::min(lastY, PixelHeight() - 1)));
}

void DrawingArea::Point(float x, float y, const QColor& color) {
    if (recorder_) recorder_({DrawOp::Kind::Point, QPointF(x, y), QPointF(x, y), color});
    EnsureImage();
    const QPointF p = PixelPlace(x, y);
    if (!Finite(p) || p.x() < 0 || p.y() < 0 || p.x() >= PixelWidth() || p.y() >= PixelHeight())
        return;
    const int ix = static_cast<int>(p.x()), iy = static_cast<int>(p.y());
    MarkDirty(FillCell(ix, iy, color.rgb()));
}

void DrawingArea::Line(float x1, float y1, float x2, float y2, const QColor& color) {
    if (recorder_) recorder_({DrawOp::Kind::Line, QPointF(x1, y1), QPointF(x2, y2), color});
    EnsureImage();
    const int w = PixelWidth(), h = PixelHeight();
    QPointF a = PixelPlace(x1, y1);
    QPointF b = PixelPlace(x2, y2);
    if (!Finite(a) || !Finite(b) || w == 0 || h == 0) return;
    // Clipped a little outside the inside, so far-away ends stay integers and
    // the cells along the edge are the ones the whole line would have set.
    if (!ClipSegment(a, b, QRectF(-1, -1, w + 2, h + 2))) return;

    // Bresenham over the pixels that contain the two ends.
    int cx = static_cast<int>(std::floor(a.x())), cy = static_cast<int>(std::floor(a.y()));
    const int ex = static_cast<int>(std::floor(b.x())), ey = static_cast<int>(std::floor(b.y()));
    const int dx = std::abs(ex - cx), dy = -std::abs(ey - cy);
    const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
    int err = dx + dy;
    const QRgb rgb = color.rgb();
    QRect touched;
    for (;;) {
        if (cx >= 0 && cy >= 0 && cx < w && cy < h) touched |= FillCell(cx, cy, rgb);
        if (cx == ex && cy == ey) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    if (!touched.isEmpty()) MarkDirty(touched);
}

void DrawingArea::Clear() {
    if (recorder_) recorder_({DrawOp::Kind::Clear, {}, {}, back_});
    EnsureImage();
    image_.fill(back_);
    MarkDirty(QRect(0, 0, PixelWidth(), PixelHeight()));
}

void DrawingArea::MarkDirty(const QRect& cells) {
    // Kept in image cells; the border is added when the update is requested. While a flush is
    // queued, further calls only widen the rectangle.
    dirty_ |= cells;
    if (flushQueued_) return;
    // Without a Refresh() the drawing shows once the program waits for input.
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, &DrawingArea::FlushDirty, Qt::QueuedConnection);
}

void DrawingArea::FlushDirty() {
    // Reset even when Refresh() has already emptied the rectangle; otherwise no later drawing
    // would queue a flush.
    flushQueued_ = false;
    if (dirty_.isEmpty()) return;
    update(dirty_.translated(kBorder, kBorder));
    dirty_ = QRect();
}

// Paints at once, without waiting for the event loop. A hidden widget just drops the rectangle, as
// showing it paints the whole image anyway.
void DrawingArea::Refresh() {
    if (dirty_.isEmpty()) return;
    const QRect area = dirty_.translated(kBorder, kBorder);
    dirty_ = QRect();
    if (isVisible()) repaint(area);
}

void DrawingArea::paintEvent(QPaintEvent* event) {
    EnsureImage();
    QPainter painter(this);
    DrawOutline(painter, rect(), kBlack);
    const QRect inside = InsideRect();
    const QRect target = event->rect() & inside;
    if (target.isEmpty()) return;
    const qreal dpr = image_.devicePixelRatio();
    const QRect cells = target.translated(-inside.topLeft());
    // The source is in device pixels: at ratio 2 the widget column 11 is cell 10 and source column
    // 20.
    const QRectF source(cells.x() * dpr, cells.y() * dpr, cells.width() * dpr,
                        cells.height() * dpr);
    painter.drawImage(QRectF(target), image_, source);
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
    EnsureImage();
    QWidget::resizeEvent(event);
}

QMenu* DrawingArea::CreateContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    connect(menu->addAction(QStringLiteral("Copy Image")), &QAction::triggered, this,
            &DrawingArea::CopyImage);
    connect(menu->addAction(QStringLiteral("Save Image\u2026")), &QAction::triggered, this,
            &DrawingArea::SaveImageAs);
    return menu;
}

void DrawingArea::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu(this);
    menu->exec(event->globalPos());
    delete menu;
}

void DrawingArea::CopyImage() {
    QGuiApplication::clipboard()->setImage(Image());
}

bool DrawingArea::SaveImage(const QString& path, QString* error) const {
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(Image())) {
        if (error) *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

void DrawingArea::SaveImageAs() {
    QString path =
        AskSaveFileName(this, QStringLiteral("Save Image"), QStringLiteral("PNG images (*.png)"));
    if (path.isEmpty()) return;
    // "plot" becomes "plot.png"; another suffix is kept, though the data is PNG all the same.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    QString error;
    if (!SaveImage(path, &error))
        ShowMessage(this,
                    QStringLiteral("The image could not be saved as \"%1\": %2").arg(path, error),
                    MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace tav::ui
