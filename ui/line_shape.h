// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A straight line from (x1, y1) to (x2, y2), in twips inside its parent,
// solid or dotted, one pixel wide. It takes no mouse events. The
// widget covers only the line's bounding box.
//
//   auto* rule = new LineShape(panel);
//   rule->SetTwips(240, 1020, 6720, 1020);
//   rule->SetDotted(true);
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace tav::ui {

class LineShape : public QWidget {
    Q_OBJECT
public:
    explicit LineShape(QWidget* parent = nullptr);

    void SetTwips(double x1, double y1, double x2, double y2);
    // The end points in logical pixels of the parent.
    QLine Line() const { return line_; }

    void SetColor(const QColor& color);
    QColor Color() const { return color_; }
    void SetDotted(bool dotted);
    bool Dotted() const { return dotted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateGeometry();

    QLine line_;
    QColor color_;
    bool dotted_ = false;
};

} // namespace tav::ui
