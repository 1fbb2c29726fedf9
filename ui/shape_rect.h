// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A rectangle shape: outline or filled, square or rounded corners, a border of
// 1 or more pixels drawn inside its bounds. It takes no mouse events.
//
//   auto* border = new ShapeRect(displayPanel);
//   border->setObjectName("Ans_Border");
//   PlaceTwips(border, 0, 0, 5415, 375);
//   border->SetBorderColor(kBlack);
#pragma once

#include <QColor>
#include <QWidget>

namespace tav::ui {

class ShapeRect : public QWidget {
    Q_OBJECT
public:
    explicit ShapeRect(QWidget* parent = nullptr);

    void SetBorderColor(const QColor& color);
    QColor BorderColor() const { return border_; }
    void SetBorderWidth(int pixels);
    // An invalid colour (the default) is a transparent inside: an outline.
    void SetFillColor(const QColor& color);
    QColor FillColor() const { return fill_; }
    bool Filled() const { return fill_.isValid(); }
    void SetRounded(bool rounded);
    bool Rounded() const { return rounded_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    QColor fill_;
    int borderWidth_ = 1;
    bool rounded_ = false;
};

} // namespace tav::ui
