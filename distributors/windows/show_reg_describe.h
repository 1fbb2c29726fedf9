// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The distribution scheme's windows, reached from the calculator's About menu.
//
// How the pieces fit together:
//   ShowRegDescribe shows the welcome window RegDescribe; its "&OK" closes it
//   and ShowRegMenu shows the list window RegMenu, which LoadDistributorList
//   fills from the list file. From RegMenu: HowMakeMoney (with ProfitExample
//   above it), EnterDist (which inserts through InsertDistributor, refreshes
//   RegMenu and writes the copy number) and, by the hidden sequence
//   (hidden_sequence.h), AutherControl (copy number, kept file shown and
//   printed through ui::LinePrinter, ResetList). Every window is modal,
//   created when shown and destroyed when closed. The files are those of
//   distributors/ (dist_files.h), reached through Services() so that a test
//   can give its own folder and clocks; a list file that cannot be read ends
//   the program through StopDamagedCopy (damaged_copy.h).
#pragma once

class QWidget;

namespace tav::scheme {

// The About menu's first entry: the welcome window, then the list window.
void ShowRegDescribe(QWidget* parent);

} // namespace tav::scheme
