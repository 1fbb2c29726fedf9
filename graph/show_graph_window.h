// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph window "Tav Calc Graph" (GW) as the calculator window uses it.
//
// How the pieces fit together:
//   ShowGraphWindow creates the window on first use (GraphWindow, with the
//   initial ranges), draws the axes and shows it modally. Its "&START" reads
//   the calculator's expression through CalculatorLink, sets the drawing
//   area's coordinate system from the four range boxes (ranges.h) and samples
//   the expression with PlotFunction (plotting.h), then tells the calculator
//   the outcome. "&Edit" and a failed plot hide the window and keep it with
//   its ranges, options and plot; the close box and DestroyGraphWindow (the
//   calculator's calculation mode) destroy it, so the next showing starts
//   afresh.
#pragma once

class QWidget;

namespace tav {

class CalculatorLink;
class GraphWindow;

// Creates the window if it does not exist (a child of `calculator`), draws
// the axes in the coordinate system it has now, and shows it modally through
// ui::ExecModal. Returns when the window is hidden or closed. `link` must
// outlive the modal display.
void ShowGraphWindow(QWidget* calculator, CalculatorLink& link);

// Closes and destroys the window, if it exists.
void DestroyGraphWindow();

bool GraphWindowExists();

// The window, or nullptr when it does not exist (for tests and tools).
GraphWindow* CurrentGraphWindow();

} // namespace tav
