// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether every text of a window is drawn whole: for each control of the
// window that shows a text in a box of its own (labels, buttons, check boxes,
// panel and frame captions, message box texts), each text it draws must lie
// with all its ink
//  - inside the control's text box (for a 3-D button: inside its bevel; for a
//    3-D panel: inside its bevel; otherwise the control's rectangle),
//  - inside what the painter let through, and inside the containers up to
//    the window (a control on a scrolled sheet only up to that sheet),
//  - and under no control in front of it in the same container.
// Text boxes (expr, the entry lines) and lists scroll their text and are not
// checked. A control that a control in front of it covers completely (the
// "=" key under "&Graph Scr") is out of view and not checked either; shapes
// (outlines, lines) cover nothing completely.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tav::testing {

// One line for each text that is not drawn whole, naming the control, the
// text, where its ink lies and what cuts or covers it; empty when all are.
QStringList TextsNotDrawnWhole(QWidget& window);

} // namespace tav::testing
