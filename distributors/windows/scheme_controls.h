// Small factories for the controls of the scheme's windows: each gets its
// design name and its place in twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace tav::ui {
class Button3D;
class DesignLabel;
class LineShape;
class Panel3D;
class ShapeRect;
} // namespace tav::ui

namespace tav::scheme {

ui::Panel3D* MakePanel(QWidget* parent, const QString& name, const QColor& back, double left,
                       double top, double width, double height);

ui::Button3D* MakeButton(QWidget* parent, const QString& name, const QString& caption, double left,
                         double top, double width, double height);

// A label in `fore` on `back`; the font is the parent's unless one is given.
ui::DesignLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                           const QColor& fore, const QColor& back, double left, double top,
                           double width, double height, const QFont* font = nullptr);

ui::LineShape* MakeLine(QWidget* parent, const QString& name, const QColor& color, double x1,
                        double y1, double x2, double y2, bool dotted = false);

ui::ShapeRect* MakeRect(QWidget* parent, const QString& name, const QColor& border,
                        const QColor& fill, double left, double top, double width, double height);

// A picture control: a plain area in `back` for lines and shapes.
QWidget* MakePicture(QWidget* parent, const QString& name, const QColor& back, double left,
                     double top, double width, double height);

} // namespace tav::scheme
