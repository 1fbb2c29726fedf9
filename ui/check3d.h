// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A 3-D check box: a sunken white box with a check mark and a caption on its
// right. "&" in the caption marks the access key, which toggles it at once.
//
//   auto* marks = new Check3D("&Marks", frame);
//   PlaceTwips(marks, 6480, 4920, 1095, 375);
//   marks->setChecked(true);
//   connect(marks, &QAbstractButton::clicked, this, &GraphWindow::MarksToggled);
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace tav::ui {

class Check3D : public QAbstractButton {
    Q_OBJECT
public:
    explicit Check3D(QWidget* parent = nullptr);
    explicit Check3D(const QString& caption, QWidget* parent = nullptr);

    // Black; the background is the parent's.
    QColor CaptionColor() const { return captionColor_; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the box is drawn: at the left, centred vertically.
    QRect BoxRect() const;

    QColor captionColor_;
};

} // namespace tav::ui
