// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way a window makes the controls of its design: each is made on its
// parent, gets the design's name as its objectName (which tests and the code
// find it by) and its place in the design's twips (twips.h), and, when it has
// no caption to be named after, what a screen reader is told of it.
//
// Controls made later lie in front of the ones made before them on the same
// parent, so a window makes its controls back to front, as the design stacks
// them.
//
//   auto* start = MakeButton(frame, "StartBtn", {120, 4920, 1095, 375}, "&START");
//   auto* box = MakeControl<RangeBox>(panel, "xRange_from", {1020, 60, 1005, 315},
//                                     AccessibleText{"X range from"}, text);
//   MakeLine(bar, "Line2", {120, 120, 9120, 120}, kCyan);
#pragma once

#include "ui/accessibility.h"
#include "ui/twips.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

class QPushButton;
class QWidget;

namespace tav::ui {

class Button3D;
class DesignLabel;
class LineShape;
class Panel3D;
class ShapeRect;

// A control's place in its parent, in twips.
struct TwipsBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A line's two ends in its parent, in twips.
struct TwipsLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// What a screen reader is told of a control that has no caption to be named
// after (accessibility.h): its name, its description (empty: its own) and,
// for a plain container or picture, its role.
struct AccessibleText {
    QString name;
    QString description = {};
    std::optional<QAccessible::Role> role = {};
};

// Control(args..., parent), named; for a control that the design does not place.
template <typename Control, typename... Args>
Control* MakeNamed(QWidget* parent, const QString& name, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    return control;
}

// Any constructor argument but the accessible text, which goes to the overload below.
template <typename T>
concept NotAccessibleText = !std::is_same_v<std::remove_cvref_t<T>, AccessibleText>;

// Control(args..., parent), named and placed.
template <typename Control, NotAccessibleText... Args>
Control* MakeControl(QWidget* parent, const QString& name, const TwipsBox& box, Args&&... args) {
    auto* control = MakeNamed<Control>(parent, name, std::forward<Args>(args)...);
    PlaceTwips(control, box.left, box.top, box.width, box.height);
    return control;
}

// The same, and named for a screen reader.
template <typename Control, typename... Args>
Control* MakeControl(QWidget* parent, const QString& name, const TwipsBox& box,
                     const AccessibleText& access, Args&&... args) {
    auto* control = MakeControl<Control>(parent, name, box, std::forward<Args>(args)...);
    if (access.role) SetAccessibleRole(control, *access.role);
    SetAccessible(control, access.name, access.description);
    return control;
}

// The kinds that the windows make most, with what the design states of each.
Panel3D* MakePanel(QWidget* parent, const QString& name, const TwipsBox& box, const QColor& back);

Button3D* MakeButton(QWidget* parent, const QString& name, const TwipsBox& box,
                     const QString& caption);

// A plain push button, which never becomes the default of its dialog.
QPushButton* MakeCommandButton(QWidget* parent, const QString& name, const TwipsBox& box,
                               const QString& caption);

// A label in `fore` on `back`; the font is the parent's unless one is given.
DesignLabel* MakeLabel(QWidget* parent, const QString& name, const TwipsBox& box,
                       const QString& caption, const QColor& fore, const QColor& back,
                       const QFont* font = nullptr);

LineShape* MakeLine(QWidget* parent, const QString& name, const TwipsLine& line,
                    const QColor& color, bool dotted = false);

// An invalid `fill` leaves the inside transparent: an outline.
ShapeRect* MakeRect(QWidget* parent, const QString& name, const TwipsBox& box, const QColor& border,
                    const QColor& fill = QColor());

// A picture control: a plain area in `back` for lines and shapes.
QWidget* MakePicture(QWidget* parent, const QString& name, const TwipsBox& box, const QColor& back);

} // namespace tav::ui
