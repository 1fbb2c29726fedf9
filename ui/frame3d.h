// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A 3-D frame: an etched (or raised) outline that groups controls, with an
// optional caption breaking the top line at the left.
//
//   auto* frame = new Frame3D(client);
//   frame->setObjectName("Frame3D1");
//   PlaceTwips(frame, 60, 0, 7755, 5835);
#pragma once

#include <QColor>
#include <QWidget>

namespace tav::ui {

class Frame3D : public QWidget {
    Q_OBJECT
public:
    explicit Frame3D(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetCaptionColor(const QColor& color);
    QColor CaptionColor() const { return captionColor_; }
    // Light grey.
    QColor BackColor() const { return back_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor captionColor_;
    QColor back_;
};

} // namespace tav::ui
