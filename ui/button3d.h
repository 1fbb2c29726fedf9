// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A 3-D push button: black outline, raised bevel of 1 to 3 pixels, a caption
// colour and an optional 3-D caption effect. "&" in the caption marks the
// access key, which clicks the button at once (see access_key.h). With the
// focus, Space and Enter click it. Only a button made the default with
// setDefault(true) answers Enter typed elsewhere in its dialog (no
// auto-default: a focused button does not become the default).
//
//   auto* start = new Button3D("&START", frame);
//   start->setObjectName("StartBtn");
//   PlaceTwips(start, 120, 4920, 1095, 375);
//   start->SetCaptionColor(kDarkBlue);
//   connect(start, &QPushButton::clicked, this, &GraphWindow::StartPlot);
#pragma once

#include "ui/bevel.h"

#include <QColor>
#include <QPushButton>

namespace tav::ui {

class Button3D : public QPushButton {
    Q_OBJECT
public:
    explicit Button3D(QWidget* parent = nullptr);
    explicit Button3D(const QString& caption, QWidget* parent = nullptr);

    void SetCaptionColor(const QColor& color);
    QColor CaptionColor() const { return captionColor_; }
    // 1 to 3 pixels; other values are clamped.
    void SetBevelWidth(int pixels);
    int BevelWidth() const { return bevelWidth_; }
    void SetCaptionEffect(CaptionEffect effect);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor captionColor_;
    int bevelWidth_ = 2;
    CaptionEffect effect_ = CaptionEffect::None;
};

} // namespace tav::ui
