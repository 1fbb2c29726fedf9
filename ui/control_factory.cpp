// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_factory.h"

#include "ui/button3d.h"
#include "ui/design_label.h"
#include "ui/line_shape.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"
#include "ui/window_look.h"

#include <QPushButton>
#include <QWidget>

namespace tav::ui {

// Builds the common controls of a window by passing name, place and caption to the MakeControl()
// and MakeNamed() templates, then applying the colours and other settings of each kind. Each
// control is created as a child of the given parent, so Qt deletes it along with that parent, and
// the returned pointer is for further setup.
Panel3D* MakePanel(QWidget* parent, const QString& name, const TwipsBox& box, const QColor& back) {
    auto* panel = MakeControl<Panel3D>(parent, name, box);
    panel->SetBackColor(back);
    return panel;
}

Button3D* MakeButton(QWidget* parent, const QString& name, const TwipsBox& box,
                     const QString& caption) {
    return MakeControl<Button3D>(parent, name, box, caption);
}

QPushButton* MakeCommandButton(QWidget* parent, const QString& name, const TwipsBox& box,
                               const QString& caption) {
    auto* button = MakeControl<QPushButton>(parent, name, box, caption);
    // Inside a QDialog a QPushButton is auto-default unless told otherwise, and would take over
    // Enter on getting the focus.
    button->setAutoDefault(false);
    return button;
}

DesignLabel* MakeLabel(QWidget* parent, const QString& name, const TwipsBox& box,
                       const QString& caption, const QColor& fore, const QColor& back,
                       const QFont* font) {
    auto* label = MakeControl<DesignLabel>(parent, name, box, caption);
    label->SetColors(fore, back);
    // The label keeps its own copy, so the caller's font need only last for this call.
    if (font) label->setFont(*font);
    return label;
}

LineShape* MakeLine(QWidget* parent, const QString& name, const TwipsLine& line,
                    const QColor& color, bool dotted) {
    // A line has two ends instead of a box, so it skips MakeControl() and is placed by SetTwips()
    // below.
    auto* shape = MakeNamed<LineShape>(parent, name);
    shape->SetColor(color);
    shape->SetDotted(dotted);
    shape->SetTwips(line.x1, line.y1, line.x2, line.y2);
    return shape;
}

ShapeRect* MakeRect(QWidget* parent, const QString& name, const TwipsBox& box, const QColor& border,
                    const QColor& fill) {
    auto* rect = MakeControl<ShapeRect>(parent, name, box);
    rect->SetBorderColor(border);
    rect->SetFillColor(fill);
    return rect;
}

QWidget* MakePicture(QWidget* parent, const QString& name, const TwipsBox& box,
                     const QColor& back) {
    auto* picture = MakeControl<QWidget>(parent, name, box);
    // A plain child QWidget shows its parent's background until it is given one of its own.
    FillBackground(picture, back);
    return picture;
}

} // namespace tav::ui
