// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Screen-reader access through Qt's accessibility bridge (AT-SPI on Linux).
//
//   SetAccessible(key, "square root", "Shortcut: R");
//   SetAccessibleRole(displayPanel, QAccessible::StatusBar);
//   MakeIndicator(deg, "Degrees");   // "Degrees: on" while shown, else "Degrees: off"
//   announcer->Announce("5.");       // spoken by the screen reader
//
// Buttons and check boxes are named after their caption without its "&",
// labels after their text, by Qt itself; these helpers are for the rest.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <functional>

namespace tav::ui {

// The accessible name and description of a control; an empty description
// leaves the control's own.
void SetAccessible(QWidget* widget, const QString& name, const QString& description = {});

// The role a screen reader is told for a plain container or picture (by
// default a filler), e.g. QAccessible::StatusBar or QAccessible::Graphic.
// Call before the widget is first shown.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// A label whose being shown is a state, like the DEG indicator. A hidden
// label would leave the tree as "not showing", so a screen reader could not
// tell "off" from "not there"; an indicator stays on the screen for it while
// its container shows, is named "<meaning>: on" or "<meaning>: off", and is
// checked while shown. Showing and hiding it tells the screen reader. Call
// before the label is first shown.
void MakeIndicator(QWidget* label, const QString& meaning);

// Speaks a text through the screen reader at once, without moving the focus.
// Qt before 6.8 has no announcement event, and Orca ignores text and name
// changes of a control that does not have the focus; it speaks a
// notification, though, each time one is shown ("notification, 5."), and
// keeps it in its notification list. So the announcer is a control that is
// never shown on the screen, with the notification role, whose name is the
// text: Announce sets the name and tells the bridge that it was shown.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Announce(const QString& text);
    QString Text() const { return text_; }

private:
    QString text_;
};

namespace testing {
// Sees every event that this layer sends to the bridge, also when no screen
// reader listens (the bridge then drops them); an empty function stops.
using AccessibleEventWatcher = std::function<void(const QAccessibleEvent&)>;
void WatchAccessibleEvents(AccessibleEventWatcher watcher);
} // namespace testing

} // namespace tav::ui
