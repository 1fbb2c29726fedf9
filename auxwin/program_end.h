// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows and holders that live for the whole run (the hidden holders, the
// kept about window) are deleted while the QApplication still exists: Qt runs
// its post routines first thing in ~QApplication, before the platform windows
// and the widget mapper go away.
#pragma once

class QWidget;

namespace tav {

// Deletes `widget` at program end unless it was deleted before.
void DeleteAtProgramEnd(QWidget* widget);

} // namespace tav
