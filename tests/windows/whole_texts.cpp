// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windows/whole_texts.h"

#include "tests/windows/drawn_text.h"
#include "ui/button3d.h"
#include "ui/line_shape.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWidget>

namespace tav::testing {

namespace {

QString Describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool ScrollsItsText(const QWidget* widget) {
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// Where the control draws its text, in its own coordinates.
QRectF TextBox(const QWidget& widget) {
    if (const auto* button = qobject_cast<const ui::Button3D*>(&widget)) {
        const int in = 1 + (button->isDefault() ? 1 : 0) + button->BevelWidth();
        return QRectF(widget.rect().adjusted(in, in, -in, -in));
    }
    if (const auto* panel = qobject_cast<const ui::Panel3D*>(&widget))
        return QRectF(panel->InnerRect());
    return QRectF(widget.rect());
}

// What the containers leave visible of the control, in its own coordinates.
// A container larger than its own parent is a sheet that scrolls: what its
// viewport hides is scrolled away, not cut, so the walk stops there.
QRectF VisibleInContainers(const QWidget& widget) {
    QRectF visible = widget.rect();
    QPoint offset;
    for (const QWidget* w = &widget; !w->isWindow(); w = w->parentWidget()) {
        const QWidget* container = w->parentWidget();
        if (w != &widget && (w->width() > container->width() || w->height() > container->height()))
            break;
        offset += w->pos();
        visible &= QRectF(container->rect()).translated(-offset);
    }
    return visible;
}

// The shown controls after `widget` in its container, which are drawn over it.
QList<QWidget*> InFront(const QWidget& widget, const QWidget& window) {
    QList<QWidget*> front;
    const QObjectList& siblings = widget.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings[i]);
        if (sibling && !sibling->isWindow() && sibling->isVisibleTo(&window) &&
            sibling->geometry().intersects(widget.geometry()))
            front << sibling;
    }
    return front;
}

// A control in front that spans the whole control hides it, unless it is a
// shape: outlines and lines are drawn over what lies behind them.
bool OutOfView(const QWidget& widget, const QWidget& window) {
    for (const QWidget* sibling : InFront(widget, window))
        if (sibling->geometry().contains(widget.geometry()) &&
            !qobject_cast<const ui::ShapeRect*>(sibling) &&
            !qobject_cast<const ui::LineShape*>(sibling))
            return true;
    return false;
}

} // namespace

QStringList TextsNotDrawnWhole(QWidget& window) {
    QStringList faults;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(&window) || ScrollsItsText(control))
            continue;
        if (OutOfView(*control, window)) continue;
        const PixelFrame frame = FrameOf(*control);
        const QRect box = frame.DevicePixels(TextBox(*control) & VisibleInContainers(*control));
        for (const DrawnText& text : DrawnTexts(*control)) {
            if (text.inkBounds.isEmpty()) continue; // blanks
            const QString where =
                QStringLiteral("%1 \"%2\" in %3 %4 (stretch %5): ink %6")
                    .arg(control->objectName(), text.text, text.font.family(),
                         QString::number(text.font.pixelSize()) + QStringLiteral("px"),
                         QString::number(text.font.stretch() ? text.font.stretch() : 100),
                         Describe(text.inkBounds));
            if (!box.contains(text.inkBounds))
                faults << where + QStringLiteral(" outside its box ") + Describe(box);
            if (!text.clip.isNull() && !text.clip.contains(text.inkBounds))
                faults << where + QStringLiteral(" clipped to ") + Describe(text.clip);
            for (QWidget* sibling : InFront(*control, window))
                if (Overlaps(text, PaintedPixels(*sibling, *control)))
                    faults << where + QStringLiteral(" covered by ") + sibling->objectName();
        }
    }
    return faults;
}

} // namespace tav::testing
