// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's look and number conventions, independent of the desktop.
#pragma once

class QApplication;

namespace tav::ui {

// Fusion style with a fixed light palette, so that a dark desktop theme cannot
// break the design's fixed colours; numbers are converted in the C locale
// whatever LC_NUMERIC says. Call right after the QApplication is created
// (its constructor sets the C library's locale from the environment).
void ApplyAppStyle(QApplication& app);

} // namespace tav::ui
