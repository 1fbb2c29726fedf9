// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing area: a picture control with a one-pixel black border, a user
// coordinate system and a persistent backing image.
//
// Everything drawn goes into the image, which survives being covered, hidden
// and shown; Refresh() makes what was drawn since the last refresh visible at
// once, otherwise it appears at the next paint. The image is kept at the
// screen's device pixel ratio, so lines stay crisp on a high-DPI screen;
// PixelWidth() and PixelHeight() stay in logical pixels. A point lies in the
// logical pixel (i, j) that contains its place, (x - left) * PixelWidth() /
// width across and likewise down, so that a place exactly on the right or
// bottom edge falls outside. Every pixel of a point or a line is filled as
// the same square of device pixels, ceil(ratio) wide, from the device pixel
// where its logical pixel begins: at 125 % and 150 % each point has the
// same size wherever it falls, and the points of a row still touch.
//
//   gr->SetScale(-15, 10, 30, -20);   // x -15..15, y from 10 at the top to -10
//   gr->Line(-15, 0, 15, 0, kBlack);  // the x axis
//   gr->Point(x, y, VbColor(1));
//   gr->Refresh();
//
// A right click offers "Copy Image" (to the clipboard) and "Save Image…" (a
// PNG); neither changes the plot.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <functional>

class QMenu;

namespace tav::ui {

class DrawingArea : public QWidget {
    Q_OBJECT
public:
    // What was drawn, in user coordinates, for a test's recorder.
    struct DrawOp {
        enum class Kind { Line, Point, Clear };
        Kind kind;
        QPointF from; // the point for Point
        QPointF to;
        QColor color;
    };
    using Recorder = std::function<void(const DrawOp&)>;

    explicit DrawingArea(QWidget* parent = nullptr);

    // The background, white by default; setting it clears the area.
    void SetBackColor(const QColor& color);
    QColor BackColor() const { return back_; }

    // The user coordinate system: x from left to left + width across the
    // inside, y from top to top + height down it (a negative height makes y
    // grow upwards). Returns false, and keeps the old system, for a zero or
    // non-finite width or height. Until it is first called the user units are
    // logical pixels.
    bool SetScale(float left, float top, float width, float height);
    float ScaleLeft() const { return left_; }
    float ScaleTop() const { return top_; }
    float ScaleWidth() const;
    float ScaleHeight() const;

    // The inside (without the border) in logical pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    QRect InsideRect() const;

    // The place of a user point in logical pixels of the inside.
    QPointF PixelPlace(double x, double y) const;

    void Line(float x1, float y1, float x2, float y2, const QColor& color);
    void Point(float x, float y, const QColor& color);
    void Clear();
    void Refresh();

    // The backing image at device resolution (its devicePixelRatio is set).
    const QImage& Image() const;
    // The colour of logical pixel (x, y) of the inside.
    QColor PixelColor(int x, int y) const;

    // Sees every line, point and clear; an empty function removes it.
    void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    // The context menu with its two actions (a test triggers them).
    QMenu* CreateContextMenu(QWidget* parent);
    void CopyImage();
    // Saves the image as a PNG; on failure returns false with the reason.
    bool SaveImage(const QString& path, QString* error) const;
    // Asks for a file name, saves, and says in a message box why it failed.
    void SaveImageAs();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void EnsureImage() const;
    // Fills logical pixel (x, y); returns the logical pixels it touched.
    QRect FillCell(int x, int y, QRgb rgb);
    void MarkDirty(const QRect& cells);
    void FlushDirty();

    // SetScale never takes a zero width, so width 0 means no scale was set.
    bool HasUserScale() const { return width_ != 0; }

    QColor back_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    mutable QImage image_;
    QRect dirty_; // logical pixels of the inside, not yet shown
    bool flushQueued_ = false;
    Recorder recorder_;
};

} // namespace tav::ui
