/*
 * Creates single controls for a window: each function makes the widget under the given parent,
 * names it, sets its colours where it takes any, and places it in twips. Qt's parent then owns the
 * result, so callers keep the pointer only to adjust the control. Colours and captions come before
 * the coordinates here, whereas the ui:: functions of the same names take a box right after the
 * name, so calls to the two sets cannot be swapped as they stand.
 */
#include "distributors/windows/scheme_controls.h"

#include "ui/button3d.h"
#include "ui/design_label.h"
#include "ui/line_shape.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"
#include "ui/twips.h"
#include "ui/window_look.h"

#include <QWidget>

namespace tav::scheme {

ui::Panel3D* MakePanel(QWidget* parent, const QString& name, const QColor& back, double left,
                       double top, double width, double height) {
    auto* panel = new ui::Panel3D(parent);
    panel->setObjectName(name);
    panel->SetBackColor(back);
    ui::PlaceTwips(panel, left, top, width, height);
    return panel;
}

ui::Button3D* MakeButton(QWidget* parent, const QString& name, const QString& caption, double left,
                         double top, double width, double height) {
    auto* button = new ui::Button3D(caption, parent);
    button->setObjectName(name);
    ui::PlaceTwips(button, left, top, width, height);
    return button;
}

ui::DesignLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                           const QColor& fore, const QColor& back, double left, double top,
                           double width, double height, const QFont* font) {
    auto* label = new ui::DesignLabel(caption, parent);
    label->setObjectName(name);
    label->SetColors(fore, back);
    // With a null font the label has none of its own and follows its parent's, including later
    // changes to it.
    if (font) label->setFont(*font);
    ui::PlaceTwips(label, left, top, width, height);
    return label;
}

ui::LineShape* MakeLine(QWidget* parent, const QString& name, const QColor& color, double x1,
                        double y1, double x2, double y2, bool dotted) {
    auto* line = new ui::LineShape(parent);
    line->setObjectName(name);
    line->SetColor(color);
    line->SetDotted(dotted);
    // A line is given by its two end points, not by a corner and a size, so it sets its own
    // geometry instead of going through PlaceTwips.
    line->SetTwips(x1, y1, x2, y2);
    return line;
}

ui::ShapeRect* MakeRect(QWidget* parent, const QString& name, const QColor& border,
                        const QColor& fill, double left, double top, double width, double height) {
    auto* rect = new ui::ShapeRect(parent);
    rect->setObjectName(name);
    rect->SetBorderColor(border);
    rect->SetFillColor(fill);
    ui::PlaceTwips(rect, left, top, width, height);
    return rect;
}

QWidget* MakePicture(QWidget* parent, const QString& name, const QColor& back, double left,
                     double top, double width, double height) {
    auto* picture = new QWidget(parent);
    picture->setObjectName(name);
    // A plain child QWidget paints no background by default and would show its parent through.
    ui::FillBackground(picture, back);
    ui::PlaceTwips(picture, left, top, width, height);
    return picture;
}

} // namespace tav::scheme
