// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A short hint at a control that takes neither the focus nor a key: a tool
// tip just below the control, which goes after a few seconds, at a click or
// at the next hint. What the user types next goes where it would have gone
// without it; use it where a message box would take the keys that follow.
//
//   Beep();
//   ShowHint(line, "Left out, because ...");
//
// Test seam: every hint is recorded (ShownHints()).
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace tav::ui {

void ShowHint(QWidget* at, const QString& text);

struct HintRecord {
    QString text;
    QString at; // the object name of the control
};

// Every hint shown since the last ClearShownHints(), in order.
const std::vector<HintRecord>& ShownHints();
void ClearShownHints();

} // namespace tav::ui
